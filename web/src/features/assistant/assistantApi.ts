import { z } from "zod";
import apiClient from "@/lib/api/apiClient";
import { checkedReply } from "@/lib/api/checkReply";
import { record, text } from "@/lib/api/replyShapes";

export interface SsoPayload {
  email: string;
  name: string;
  timestamp: string | number;
  signature: string;
}

const ssoReply: z.ZodType<SsoPayload> = record({
  email: text,
  name: text,
  timestamp: z.union([z.string(), z.number()]),
  signature: z.string(),
});

const accessCheckReply = record({ has_access: z.boolean().catch(false) });

export const assistantApi = {
  ssoToken: () => checkedReply(ssoReply, apiClient.get("/ai-sso-token")),
  hasAccess: async () => (await checkedReply(accessCheckReply, apiClient.get("/ai-access-check"))).has_access,
};
