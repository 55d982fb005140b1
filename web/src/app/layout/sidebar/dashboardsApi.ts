import apiClient from "@/lib/api/apiClient";

export interface GrafanaDashboard {
  uid: string;
  title: string;
  provisioned: boolean;
  show_in_menu?: boolean | null;
  tags?: string[];
}

export const dashboardsApi = {
  list: async () => (await apiClient.get<GrafanaDashboard[]>("/grafana-dashboards")).data,
};
