import { useCallback, useEffect, useState } from "react";
import { toast } from "sonner";
import { useDebouncedValue } from "@/lib/useDebouncedValue";
import { remoteAccessApi } from "./remoteAccessApi";
import type { CompanyDevice } from "./types";

export interface DeviceSort {
  column: string;
  order: "asc" | "desc";
}

/** One company's devices, paged and sorted, loaded while the dialog is open. */
export function useCompanyDevices(open: boolean, companyId: number | null | undefined) {
  const [search, setSearchText] = useState("");
  const settledSearch = useDebouncedValue(search, 300);
  const [page, setPage] = useState(1);
  const [pageSize, setPageSizeValue] = useState(10);
  const [sort, setSortValue] = useState<DeviceSort>({ column: "computer_name", order: "asc" });
  const [devices, setDevices] = useState<CompanyDevice[]>([]);
  const [totalPages, setTotalPages] = useState(1);
  const [total, setTotal] = useState(0);
  const [loading, setLoading] = useState(false);
  const [reloads, setReloads] = useState(0);

  useEffect(() => {
    if (!open || !companyId) return;
    let live = true;
    setLoading(true);
    remoteAccessApi
      .companyDevices({
        company_id: companyId,
        search: settledSearch,
        page,
        page_size: pageSize,
        sort_by: sort.column,
        sort_order: sort.order,
      })
      .then((answer) => {
        if (!live) return;
        setDevices(answer.items ?? []);
        setTotalPages(answer.total_pages ?? 1);
        setTotal(answer.total ?? 0);
      })
      .catch((error) => {
        console.error("Error loading company devices:", error);
        if (!live) return;
        toast.error("Failed to load devices");
        setDevices([]);
        setTotalPages(1);
        setTotal(0);
      })
      .finally(() => live && setLoading(false));
    return () => {
      live = false;
    };
  }, [open, companyId, settledSearch, page, pageSize, sort, reloads]);

  useEffect(() => {
    if (open) return;
    setSearchText("");
    setPage(1);
    setDevices([]);
  }, [open]);

  return {
    devices,
    loading,
    search,
    setSearch: (text: string) => {
      setSearchText(text);
      setPage(1);
    },
    page,
    setPage,
    pageSize,
    setPageSize: (size: number) => {
      setPageSizeValue(size);
      setPage(1);
    },
    sort,
    sortBy: (column: string) => {
      setSortValue((current) => ({ column, order: current.column === column && current.order === "asc" ? "desc" : "asc" }));
      setPage(1);
    },
    total,
    totalPages,
    reload: useCallback(() => setReloads((count) => count + 1), []),
  };
}
