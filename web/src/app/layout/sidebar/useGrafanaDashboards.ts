import { useEffect, useState } from "react";
import { useAppSelector } from "@/lib/store";
import { ADMIN_ROLES, hasRole } from "@/lib/session/types";
import { dashboardsApi, type GrafanaDashboard } from "./dashboardsApi";
import type { DashboardEntry } from "./navigation";

export function listedInMenu(board: GrafanaDashboard): boolean {
  return board.provisioned ? board.show_in_menu !== false : (board.tags ?? []).includes("sidebar");
}

/** Dashboards for the sidebar (administrators only); reloads on "dashboards:changed". */
export function useGrafanaDashboards(): DashboardEntry[] {
  const role = useAppSelector((state) => state.auth.user?.role);
  const admin = hasRole(role, ADMIN_ROLES);
  const [entries, setEntries] = useState<DashboardEntry[]>([]);
  useEffect(() => {
    if (!admin) return;
    const load = () =>
      dashboardsApi
        .list()
        .then((boards) => setEntries(boards.filter(listedInMenu).map(({ uid, title }) => ({ uid, title }))))
        .catch(() => undefined);
    void load();
    window.addEventListener("dashboards:changed", load);
    return () => window.removeEventListener("dashboards:changed", load);
  }, [admin]);
  return admin ? entries : [];
}
