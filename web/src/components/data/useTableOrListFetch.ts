import { useCallback, useRef, useState } from "react";
import { toast } from "sonner";
import { useDebouncedValue } from "@/lib/useDebouncedValue";
import type { ListQuery } from "./GenericListView";
import type { Filters, PageAnswer, TableQuery } from "./tableTypes";

export interface FetchView {
  /** The narrow list view asks with its search box only. */
  listView: boolean;
  search: string;
  /** The filters the table reported last. */
  lastFilters: Filters;
}

export type PageRequest = Pick<TableQuery, "page" | "page_size"> & Partial<TableQuery>;

const SEARCH_DEBOUNCE_MS = 300;
const EMPTY: PageAnswer<never> = { items: [], total: 0, total_pages: 0 };

/**
 * The fetch functions of a page that shows the same rows as a table or, when narrow, as a list with
 * a search box. `fetchPage` must be stable (module level); a failure is logged and toasted and shows no rows.
 * The list view takes `listQuery` as its query, so a new search loads it again from page 1.
 */
export function useTableOrListFetch<T>(
  fetchPage: (request: PageRequest, view: FetchView) => Promise<PageAnswer<T>>,
  failure: { log: string; toast: string },
) {
  const [search, setSearch] = useState("");
  const settledSearch = useDebouncedValue(search, SEARCH_DEBOUNCE_MS);
  const [listPage, setListPage] = useState(1);
  const lastFilters = useRef<Filters>({});
  const { log, toast: toastText } = failure;

  const load = useCallback(
    async (request: PageRequest, listView: boolean): Promise<PageAnswer<T>> => {
      try {
        return await fetchPage(request, { listView, search: settledSearch, lastFilters: lastFilters.current });
      } catch (error) {
        console.error(log, error);
        toast.error(toastText);
        return EMPTY;
      }
    },
    [fetchPage, settledSearch, log, toastText],
  );

  return {
    listQuery: settledSearch,
    search,
    setSearch,
    listPage,
    setListPage,
    fetchTable: useCallback((query: TableQuery) => load(query, false), [load]),
    fetchList: useCallback((query: ListQuery) => load({ page: query.page, page_size: query.pageSize }, true), [load]),
    onFilterChange: useCallback((filters: Filters) => {
      lastFilters.current = filters;
    }, []),
  };
}
