import { useState } from "react";
import { useListScreen } from "@/components/data/useListScreen";
import { useDebouncedValue } from "@/lib/useDebouncedValue";

/** A console list's reloads, narrow-list page and search box, the search settled after typing stops. */
export function useConsoleList() {
  const screen = useListScreen();
  const [search, setSearch] = useState("");
  const settledSearch = useDebouncedValue(search, 300);
  return { ...screen, search, setSearch, settledSearch };
}
