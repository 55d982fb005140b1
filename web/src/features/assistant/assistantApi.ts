import { z } from "zod/mini";
import apiClient from "@/lib/api/apiClient";
import { checkedReply } from "@/lib/api/checkReply";
import { record, text, type Reply } from "@/lib/api/replyShapes";
import { sharedRequest } from "@/lib/api/sharedRequest";

export interface SsoPayload {
  email: string;
  name: string;
  timestamp: string | number;
  signature: string;
}

const ssoReply: Reply<SsoPayload> = record({
  email: text,
  name: text,
  timestamp: z.union([z.string(), z.number()]),
  signature: z.string(),
});

const accessCheckReply = record({ has_access: z.catch(z.boolean(), false) });

export const assistantApi = {
  ssoToken: () => checkedReply(ssoReply, apiClient.get("/ai-sso-token")),
  /** Whether `user` may use the assistant; the header and the sidebar share one answer. */
  accessCheck: (user: string) =>
    sharedRequest(`ai-access-check:${user}`, () => checkedReply(accessCheckReply, apiClient.get("/ai-access-check"))),
};
