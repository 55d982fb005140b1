import { useCallback, useState } from "react";
import { toast } from "sonner";
import { nextThreeStepSort, type ThreeStepSort } from "@/components/data/threeStepSort";
import { useLoaded } from "@/lib/useLoaded";
import { usePagedQueryState } from "@/lib/usePagedQueryState";
import { guestApi } from "./guestApi";
import type { CompanyChoice } from "./types";

interface CompanyPage {
  items: CompanyChoice[];
  totalPages: number;
}
const NO_COMPANIES: CompanyPage = { items: [], totalPages: 0 };

/** A page of companies to attach a guest to; without a chosen sort, newest first. */
export function useCompanyChoices() {
  const paging = usePagedQueryState(20);
  const { settledSearch, page, pageSize } = paging;
  const [sort, setSort] = useState<ThreeStepSort>({ sortBy: null, sortOrder: "asc" });
  const load = useCallback(
    () =>
      guestApi
        .companies({
          page,
          page_size: pageSize,
          search: settledSearch,
          sort_by: sort.sortBy ?? "id",
          sort_order: sort.sortBy ? sort.sortOrder : "desc",
        })
        .then((answer): CompanyPage => ({ items: answer.items ?? [], totalPages: answer.total_pages ?? 0 }))
        .catch((error: unknown) => {
          console.error("Error fetching companies:", error);
          toast.error("Failed to load companies");
          return NO_COMPANIES;
        }),
    [page, pageSize, settledSearch, sort],
  );
  const { value, loading } = useLoaded(load, NO_COMPANIES);
  return {
    ...paging,
    companies: value.items,
    totalPages: value.totalPages,
    loading,
    sort,
    sortBy: (column: string) => setSort((current) => nextThreeStepSort(current, column)),
  };
}
