import { z } from "zod/mini";
import apiClient from "@/lib/api/apiClient";
import { checkedReply } from "@/lib/api/checkReply";
import { optionalText, record, text, type Reply } from "@/lib/api/replyShapes";
import type { AccessMode, MemberEmail } from "./accessRules";

export interface AccessConfig {
  mode: AccessMode;
  whitelist: string[];
  updated_by?: string | null;
  modified?: string | null;
}

const accessReply: Reply<AccessConfig> = record({
  mode: z.enum(["all", "whitelist"]),
  whitelist: z.pipe(
    z.nullish(z.array(z.string())),
    z.transform((value) => value ?? []),
  ),
  updated_by: optionalText,
  modified: optionalText,
});

const membersReply: Reply<MemberEmail[]> = z.pipe(
  z.nullish(z.array(record({ id: z.number(), name: text, email: text }))),
  z.transform((value) => value ?? []),
);

/** Who may use the assistant, and the members to choose from. */
export const accessApi = {
  get: () => checkedReply(accessReply, apiClient.get("/settings/ai-access")),
  save: (mode: AccessMode, whitelist: string[]) => checkedReply(accessReply, apiClient.put("/settings/ai-access", { mode, whitelist })),
  members: () => checkedReply(membersReply, apiClient.get("/members/emails")),
};
