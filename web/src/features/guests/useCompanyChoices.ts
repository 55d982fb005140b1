import { useEffect, useState } from "react";
import { toast } from "sonner";
import { nextThreeStepSort, type ThreeStepSort } from "@/components/data/threeStepSort";
import { useDebouncedValue } from "@/lib/useDebouncedValue";
import { guestApi } from "./guestApi";
import type { CompanyChoice } from "./types";

/** A page of companies to attach a guest to, loaded while the dialog is open. */
export function useCompanyChoices(open: boolean) {
  const [search, setSearchText] = useState("");
  const settled = useDebouncedValue(search, 300);
  const [page, setPage] = useState(1);
  const [pageSize, setPageSizeValue] = useState(20);
  const [sort, setSort] = useState<ThreeStepSort>({ sortBy: null, sortOrder: "asc" });
  const [companies, setCompanies] = useState<CompanyChoice[]>([]);
  const [totalPages, setTotalPages] = useState(0);
  const [loading, setLoading] = useState(false);

  useEffect(() => {
    if (!open) return;
    let live = true;
    setLoading(true);
    guestApi
      .companies({
        page,
        page_size: pageSize,
        search: settled,
        sort_by: sort.sortBy ?? "id",
        sort_order: sort.sortBy ? sort.sortOrder : "desc",
      })
      .then((answer) => {
        if (!live) return;
        setCompanies(answer.items ?? []);
        setTotalPages(answer.total_pages ?? 0);
      })
      .catch((error) => {
        console.error("Error fetching companies:", error);
        if (live) toast.error("Failed to load companies");
      })
      .finally(() => live && setLoading(false));
    return () => {
      live = false;
    };
  }, [open, page, pageSize, settled, sort]);

  return {
    companies,
    loading,
    totalPages,
    page,
    setPage,
    pageSize,
    setPageSize: (size: number) => {
      setPageSizeValue(size);
      setPage(1);
    },
    search,
    setSearch: (text: string) => {
      setSearchText(text);
      setPage(1);
    },
    sort,
    sortBy: (column: string) => setSort((current) => nextThreeStepSort(current, column)),
  };
}
