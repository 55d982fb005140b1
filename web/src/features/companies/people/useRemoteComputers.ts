import { useCallback, useEffect, useState } from "react";
import { toast } from "sonner";
import { useDebouncedValue } from "@/lib/useDebouncedValue";
import type { DevicePage } from "./companyDevicesApi";
import { peopleApi, usersOf } from "./peopleApi";
import type { CompanyUser } from "./peopleTypes";
import type { Sort } from "./tableParts";

const EMPTY: DevicePage = { items: [], total: 0, total_pages: 1 };

/** The remote computers dialog's devices (paged by the back end) and the company's users. */
export function useRemoteComputers(companyId: number) {
  const [search, setSearch] = useState("");
  const debounced = useDebouncedValue(search, 300);
  const [page, setPage] = useState(1);
  const [pageSize, setPageSize] = useState(10);
  const [sort, setSort] = useState<Sort>({ sortBy: "computer_name", sortOrder: "asc" });
  const [devices, setDevices] = useState<DevicePage>(EMPTY);
  const [loading, setLoading] = useState(true);
  const [userSearch, setUserSearch] = useState("");
  const debouncedUserSearch = useDebouncedValue(userSearch, 300);
  const [users, setUsers] = useState<CompanyUser[]>([]);

  const loadDevices = useCallback(() => {
    setLoading(true);
    return peopleApi
      .devices({
        company_id: companyId,
        search: debounced || undefined,
        page,
        page_size: pageSize,
        sort_by: sort.sortBy ?? undefined,
        sort_order: sort.sortOrder,
      })
      .then(setDevices)
      .catch(() => {
        toast.error("Failed to load devices");
        setDevices(EMPTY);
      })
      .finally(() => setLoading(false));
  }, [companyId, debounced, page, pageSize, sort]);

  const loadUsers = useCallback(
    () =>
      peopleApi
        .users({
          company_id: companyId,
          search: debouncedUserSearch || undefined,
          page: 1,
          page_size: 1000,
          sort_by: "first_name",
          sort_order: "asc",
        })
        .then((answer) => setUsers(usersOf(answer)))
        .catch(() => toast.error("Failed to load users")),
    [companyId, debouncedUserSearch],
  );

  useEffect(() => {
    void loadDevices();
  }, [loadDevices]);
  useEffect(() => {
    void loadUsers();
  }, [loadUsers]);

  return {
    search,
    changeSearch: (text: string) => {
      setSearch(text);
      setPage(1);
    },
    page,
    setPage,
    pageSize,
    changePageSize: (size: number) => {
      setPageSize(size);
      setPage(1);
    },
    sort,
    changeSort: (next: Sort) => {
      setSort(next);
      setPage(1);
    },
    devices,
    loading,
    loadDevices,
    users,
    loadUsers,
    userSearch,
    setUserSearch,
  };
}
