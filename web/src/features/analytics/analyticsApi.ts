import apiClient from "@/lib/api/apiClient";

export const analyticsApi = {
  bootstrapToken: async () => (await apiClient.post<{ token: string }>("/grafana-bootstrap-token")).data.token,
  startSession: async () => {
    await apiClient.post("/grafana-session");
  },
};
