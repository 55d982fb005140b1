import apiClient from "@/lib/api/apiClient";
import { errorText } from "@/lib/api/conventions";
import type { ConfigReply, ConfigValues } from "./useConfigForm";

export interface TestEventReply {
  success: boolean;
  status_code?: number;
  detail?: string;
  error?: string;
}

/** OpenWebUI's settings calls; a failed write answers `success` false instead of failing. */
export const openWebUiApi = {
  async load(): Promise<ConfigReply> {
    try {
      return (await apiClient.get<ConfigReply>("/openwebui/config")).data;
    } catch (error) {
      console.error("Failed to fetch OpenWebUI config:", error);
      throw new Error("Failed to load OpenWebUI configuration", { cause: error });
    }
  },
  async save(values: ConfigValues): Promise<ConfigReply> {
    try {
      return (await apiClient.post<ConfigReply>("/openwebui/config", values)).data;
    } catch (error) {
      console.error("Failed to update OpenWebUI config:", error);
      return { success: false, error: errorText(error, "Failed to update OpenWebUI configuration", ["error"]) };
    }
  },
  async remove(): Promise<ConfigReply> {
    try {
      return (await apiClient.delete<ConfigReply>("/openwebui/config")).data;
    } catch (error) {
      console.error("Failed to delete OpenWebUI config:", error);
      return { success: false, error: errorText(error, "Failed to delete OpenWebUI configuration", ["error"]) };
    }
  },
  async sendTestEvent(): Promise<TestEventReply> {
    try {
      return (await apiClient.post<TestEventReply>("/openwebui/test")).data;
    } catch (error) {
      console.error("Failed to send OpenWebUI test event:", error);
      return { success: false, error: errorText(error, "Failed to send test event", ["error"]) };
    }
  },
};
