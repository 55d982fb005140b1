import { useEffect, useState } from "react";
import { toast } from "sonner";
import { boardPreferencesApi } from "./connectwiseApi";

const DEBOUNCE_MS = 300;

/** Companies whose names match the text, asked 300 ms after the last change; an empty text asks nothing. */
export function useCompanySearch(text: string) {
  const [results, setResults] = useState<{ id: number; name: string }[]>([]);
  useEffect(() => {
    let current = true;
    const timer = setTimeout(() => {
      if (!text) {
        setResults([]);
        return;
      }
      boardPreferencesApi
        .searchCompanies(text)
        .then((answer) => current && setResults(answer.items ?? []))
        .catch((error: unknown) => {
          console.error("Error searching companies:", error);
          toast.error("Failed to search companies");
        });
    }, DEBOUNCE_MS);
    return () => {
      current = false;
      clearTimeout(timer);
    };
  }, [text]);
  return [results, setResults] as const;
}
