import { z } from "zod/mini";
import apiClient from "@/lib/api/apiClient";
import { checkedReply } from "@/lib/api/checkReply";
import { record } from "@/lib/api/replyShapes";

const tokenReply = record({ token: z.string() });

export const analyticsApi = {
  bootstrapToken: async () => (await checkedReply(tokenReply, apiClient.post("/grafana-bootstrap-token"))).token,
  startSession: async () => {
    await apiClient.post("/grafana-session");
  },
};
