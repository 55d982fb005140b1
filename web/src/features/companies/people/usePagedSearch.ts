import { useState } from "react";
import { useDebouncedValue } from "@/lib/useDebouncedValue";

/** A search text (debounced 300 ms), a page and a page size; a new search or size starts at page 1. */
export function usePagedSearch(initialPageSize = 10) {
  const [search, setSearch] = useState("");
  const debounced = useDebouncedValue(search, 300);
  const [page, setPage] = useState(1);
  const [pageSize, setPageSize] = useState(initialPageSize);
  return {
    search,
    debounced,
    page,
    setPage,
    pageSize,
    changeSearch: (text: string) => {
      setSearch(text);
      setPage(1);
    },
    changePageSize: (size: number) => {
      setPageSize(size);
      setPage(1);
    },
  };
}
