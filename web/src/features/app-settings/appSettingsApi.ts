import apiClient from "@/lib/api/apiClient";
import type { AppSettingsResponse } from "./appSettingsSlice";

export const appSettingsApi = {
  get: async () => (await apiClient.get<AppSettingsResponse>("/settings/get_app_settings")).data,
};
