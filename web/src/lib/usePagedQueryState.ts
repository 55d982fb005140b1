import { useCallback, useState } from "react";
import { useDebouncedValue } from "@/lib/useDebouncedValue";

/** Search, page and page size of a small paged picker; a new search or size goes back to page 1. */
export function usePagedQueryState(initialPageSize: number) {
  const [search, setSearchText] = useState("");
  const settledSearch = useDebouncedValue(search, 300);
  const [page, setPage] = useState(1);
  const [pageSize, setPageSizeValue] = useState(initialPageSize);
  const setSearch = useCallback((text: string) => {
    setSearchText(text);
    setPage(1);
  }, []);
  const setPageSize = useCallback((size: number) => {
    setPageSizeValue(size);
    setPage(1);
  }, []);
  return { search, settledSearch, page, setPage, pageSize, setSearch, setPageSize };
}
