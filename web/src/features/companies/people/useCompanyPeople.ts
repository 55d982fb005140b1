import { useCallback, useEffect, useState } from "react";
import { toast } from "sonner";
import { useDebouncedValue } from "@/lib/useDebouncedValue";
import type { DevicePage } from "./companyDevicesApi";
import { peopleApi } from "./peopleApi";
import type { ActiveUsers, CompanyDevice, CompanyUser, LicenceSummary } from "./peopleTypes";

export interface DeviceQuery {
  search: string;
  page: number;
  pageSize: number;
  sortBy: string | null;
  sortOrder: "asc" | "desc";
}

const EMPTY_DEVICES: DevicePage = { items: [], total: 0, total_pages: 1 };

/** The details view's users, devices and licences of one company. */
export function useCompanyPeople(companyId: number) {
  const [users, setUsers] = useState<CompanyUser[]>([]);
  const [usersLoading, setUsersLoading] = useState(false);
  const [devices, setDevices] = useState<DevicePage>(EMPTY_DEVICES);
  const [devicesLoading, setDevicesLoading] = useState(false);
  const [deviceQuery, setDeviceQuery] = useState<DeviceQuery>({ search: "", page: 1, pageSize: 10, sortBy: null, sortOrder: "asc" });
  const debouncedSearch = useDebouncedValue(deviceQuery.search, 300);
  const [summary, setSummary] = useState<LicenceSummary | null>(null);
  const [active, setActive] = useState<ActiveUsers | null>(null);
  const [activeLoading, setActiveLoading] = useState(false);

  const loadUsers = useCallback(() => {
    setUsersLoading(true);
    peopleApi
      .allUsers(companyId)
      .then(setUsers)
      .catch(() => {
        toast.error("Failed to load users");
        setUsers([]);
      })
      .finally(() => setUsersLoading(false));
  }, [companyId]);

  const { page, pageSize, sortBy, sortOrder } = deviceQuery;
  const loadDevices = useCallback(() => {
    setDevicesLoading(true);
    peopleApi
      .devices({
        company_id: companyId,
        search: debouncedSearch || undefined,
        page,
        page_size: pageSize,
        sort_by: sortBy ?? undefined,
        sort_order: sortBy ? sortOrder : undefined,
      })
      .then(setDevices)
      .catch(() => {
        toast.error("Failed to load devices");
        setDevices(EMPTY_DEVICES);
      })
      .finally(() => setDevicesLoading(false));
  }, [companyId, debouncedSearch, page, pageSize, sortBy, sortOrder]);

  useEffect(loadUsers, [loadUsers]);
  useEffect(loadDevices, [loadDevices]);
  useEffect(() => {
    let alive = true;
    setActiveLoading(true);
    peopleApi
      .licences(companyId)
      .then((loaded) => alive && setSummary(loaded))
      .catch(() => undefined);
    peopleApi
      .activeUsers(companyId)
      .then((loaded) => alive && setActive(loaded))
      .catch(() => undefined)
      .finally(() => alive && setActiveLoading(false));
    return () => {
      alive = false;
    };
  }, [companyId]);

  /** Puts a user on or off a device in the loaded page. */
  const patchDevice = (deviceId: number, change: (assigned: CompanyUser[]) => CompanyUser[]) =>
    setDevices((current) => ({
      ...current,
      items: current.items.map((device: CompanyDevice) =>
        device.id === deviceId ? { ...device, assigned_users: change(device.assigned_users ?? []) } : device,
      ),
    }));

  return {
    users,
    usersLoading,
    loadUsers,
    devices,
    devicesLoading,
    loadDevices,
    deviceQuery,
    changeDeviceQuery: (change: Partial<DeviceQuery>) => setDeviceQuery((current) => ({ ...current, page: 1, ...change })),
    patchDevice,
    summary,
    active,
    activeLoading,
  };
}
