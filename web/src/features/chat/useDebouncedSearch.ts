import { useEffect, useState } from "react";

interface SearchOptions<T> {
  active: boolean;
  search: string;
  delayMs: number;
  load: (search: string) => Promise<T[]>;
  failureLog: string;
  /** Changing it loads again with the same search. */
  version?: number;
}

/** Loads `load(search)` `delayMs` after the last change while active; a failure shows as an empty list. */
export function useDebouncedSearch<T>({ active, search, delayMs, load, failureLog, version = 0 }: SearchOptions<T>) {
  const [items, setItems] = useState<T[]>([]);
  const [loading, setLoading] = useState(false);
  useEffect(() => {
    if (!active) return;
    let current = true;
    setLoading(true);
    const timer = setTimeout(() => {
      load(search)
        .then((found) => current && setItems(found ?? []))
        .catch((error) => {
          console.error(failureLog, error);
          if (current) setItems([]);
        })
        .finally(() => current && setLoading(false));
    }, delayMs);
    return () => {
      current = false;
      clearTimeout(timer);
    };
  }, [active, search, delayMs, load, failureLog, version]);
  return { items, loading };
}
