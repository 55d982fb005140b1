import { z } from "zod/mini";
import apiClient from "@/lib/api/apiClient";
import { checkedReply } from "@/lib/api/checkReply";
import { errorText } from "@/lib/api/conventions";
import { optionalNumber, optionalText, record, type Reply } from "@/lib/api/replyShapes";
import { configReply } from "./configReply";
import type { ConfigReply, ConfigValues } from "./useConfigForm";

export interface TestEventReply {
  success: boolean;
  status_code?: number;
  detail?: string;
  error?: string;
}

const testEventReply: Reply<TestEventReply> = record({
  success: z.boolean(),
  status_code: optionalNumber,
  detail: optionalText,
  error: optionalText,
});

/** OpenWebUI's settings calls; a failed write answers `success` false instead of failing. */
export const openWebUiApi = {
  async load(): Promise<ConfigReply> {
    try {
      return await checkedReply(configReply, apiClient.get("/openwebui/config"));
    } catch (error) {
      console.error("Failed to fetch OpenWebUI config:", error);
      throw new Error("Failed to load OpenWebUI configuration", { cause: error });
    }
  },
  async save(values: ConfigValues): Promise<ConfigReply> {
    try {
      return await checkedReply(configReply, apiClient.post("/openwebui/config", values));
    } catch (error) {
      console.error("Failed to update OpenWebUI config:", error);
      return { success: false, error: errorText(error, "Failed to update OpenWebUI configuration", ["error"]) };
    }
  },
  async remove(): Promise<ConfigReply> {
    try {
      return await checkedReply(configReply, apiClient.delete("/openwebui/config"));
    } catch (error) {
      console.error("Failed to delete OpenWebUI config:", error);
      return { success: false, error: errorText(error, "Failed to delete OpenWebUI configuration", ["error"]) };
    }
  },
  async sendTestEvent(): Promise<TestEventReply> {
    try {
      return await checkedReply(testEventReply, apiClient.post("/openwebui/test"));
    } catch (error) {
      console.error("Failed to send OpenWebUI test event:", error);
      return { success: false, error: errorText(error, "Failed to send test event", ["error"]) };
    }
  },
};
