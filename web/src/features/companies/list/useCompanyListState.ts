import { useState } from "react";
import type { SortOrder } from "@/lib/api/conventions";
import { useDebouncedValue } from "@/lib/useDebouncedValue";

/** What the companies page remembers of its views: page, size, sort, filters, search and refreshes. */
export function useCompanyListState() {
  const [page, setPage] = useState(1);
  const [pageSize, setPageSize] = useState(20);
  const [sort, setSort] = useState<{ sortBy: string; sortOrder: SortOrder }>({ sortBy: "name", sortOrder: "asc" });
  const [filters, setFilters] = useState<Record<string, string>>({});
  const [refresh, setRefresh] = useState(0);
  const [searchText, setSearchText] = useState("");
  const debouncedSearch = useDebouncedValue(searchText, 300);
  const [searchSeen, setSearchSeen] = useState(debouncedSearch);

  // A new narrow search starts again from page 1.
  if (searchSeen !== debouncedSearch) {
    setSearchSeen(debouncedSearch);
    if (page !== 1) setPage(1);
  }

  return {
    page,
    pageSize,
    sort,
    filters,
    refresh,
    searchText,
    debouncedSearch,
    setPage,
    setSearchText,
    changePageSize: (size: number) => {
      setPageSize(size);
      setPage(1);
    },
    changeSort: (sortBy: string, sortOrder: SortOrder) => setSort({ sortBy, sortOrder }),
    changeFilters: (next: Record<string, string>) => {
      setFilters(next);
      setPage(1);
    },
    bumpRefresh: () => setRefresh((count) => count + 1),
  };
}
