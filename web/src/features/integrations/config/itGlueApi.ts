import apiClient from "@/lib/api/apiClient";
import { checkedReply } from "@/lib/api/checkReply";
import { configReply } from "./configReply";
import type { ConfigFormApi } from "./useConfigForm";

/** IT Glue's settings calls. */
export const itGlueApi: ConfigFormApi = {
  load: () => checkedReply(configReply, apiClient.get("/itglue/config")),
  save: (values) => checkedReply(configReply, apiClient.post("/itglue/config", values)),
  remove: () => checkedReply(configReply, apiClient.delete("/itglue/config")),
};
