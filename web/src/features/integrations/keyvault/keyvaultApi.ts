import { z } from "zod";
import apiClient from "@/lib/api/apiClient";
import { checkedReply } from "@/lib/api/checkReply";
import { flag, optionalNumber, optionalText, record, text } from "@/lib/api/replyShapes";
import type { VaultSecret } from "./secretRules";

const secret: z.ZodType<VaultSecret> = record({
  name: text,
  enabled: flag,
  content_type: optionalText,
  created_on: optionalText,
  updated_on: optionalText,
  expires_on: optionalText,
  expiration_status: text,
});

const secretsReply = record({ success: z.boolean(), secrets: z.array(secret).optional(), total: optionalNumber, last_sync: optionalText });
const syncReply = record({ success: z.boolean(), synced_count: optionalNumber, error: optionalText });

/** The Key Vault secret inventory. */
export const keyvaultApi = {
  secrets: () => checkedReply(secretsReply, apiClient.get("/keyvault/secrets")),
  sync: () => checkedReply(syncReply, apiClient.post("/keyvault/sync")),
};
