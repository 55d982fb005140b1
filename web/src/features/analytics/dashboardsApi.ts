import apiClient from "@/lib/api/apiClient";

export interface Dashboard {
  uid: string;
  title: string;
  provisioned: boolean;
  show_in_menu?: boolean | null;
  tags?: string[];
  personal?: boolean;
}

export type Visibility = "personal" | "shared" | "admin";

export const DASHBOARDS_CHANGED = "dashboards:changed";

export const dashboardsApi = {
  list: async () => (await apiClient.get<Dashboard[]>("/grafana-dashboards")).data ?? [],
  setVisibility: async (uid: string, visibility: Visibility) => {
    await apiClient.patch(`/grafana-dashboards/${encodeURIComponent(uid)}`, { visibility });
  },
  setShowInMenu: async (uid: string, showInMenu: boolean) => {
    await apiClient.patch(`/grafana-dashboards/${encodeURIComponent(uid)}`, { show_in_menu: showInMenu });
  },
  remove: async (uid: string) => {
    await apiClient.delete(`/grafana-dashboards/${encodeURIComponent(uid)}`);
  },
};
