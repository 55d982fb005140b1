import { useCallback, useEffect, useState } from "react";
import { toast } from "sonner";
import { companyDevicesApi, type CompanyDevice } from "@/features/companies";
import { useLoaded } from "@/lib/useLoaded";
import { usePagedQueryState } from "@/lib/usePagedQueryState";

export interface DeviceSort {
  column: string;
  order: "asc" | "desc";
}

interface DevicePage {
  items: CompanyDevice[];
  totalPages: number;
  total: number;
}
const NO_DEVICES: DevicePage = { items: [], totalPages: 1, total: 0 };

/** One company's devices, paged and sorted, loaded while the dialog is open. */
export function useCompanyDevices(open: boolean, companyId: number | null | undefined) {
  const paging = usePagedQueryState(10);
  const { settledSearch, page, pageSize, setSearch, setPage } = paging;
  const [sort, setSortValue] = useState<DeviceSort>({ column: "computer_name", order: "asc" });
  const [reloads, setReloads] = useState(0);

  const load = useCallback(
    () =>
      companyDevicesApi
        .devices({
          company_id: companyId!,
          search: settledSearch,
          page,
          page_size: pageSize,
          sort_by: sort.column,
          sort_order: sort.order,
        })
        .then((answer): DevicePage => ({ items: answer.items, totalPages: answer.total_pages, total: answer.total }))
        .catch((error: unknown) => {
          console.error("Error loading company devices:", error);
          toast.error("Failed to load devices");
          return NO_DEVICES;
        }),
    [companyId, settledSearch, page, pageSize, sort],
  );
  const { value, setValue, loading } = useLoaded(open && companyId ? load : null, NO_DEVICES, reloads);

  useEffect(() => {
    if (open) return;
    setSearch("");
    setValue(NO_DEVICES);
  }, [open, setSearch, setValue]);

  return {
    ...paging,
    devices: value.items,
    totalPages: value.totalPages,
    total: value.total,
    loading,
    sort,
    sortBy: (column: string) => {
      setSortValue((current) => ({ column, order: current.column === column && current.order === "asc" ? "desc" : "asc" }));
      setPage(1);
    },
    reload: useCallback(() => setReloads((count) => count + 1), []),
  };
}
