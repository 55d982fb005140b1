import { z } from "zod/mini";
import apiClient from "@/lib/api/apiClient";
import { checkedReply } from "@/lib/api/checkReply";
import { flag, optionalNumber, optionalText, record, text, type Reply } from "@/lib/api/replyShapes";
import type { VaultSecret } from "./secretRules";

const secret: Reply<VaultSecret> = record({
  name: text,
  enabled: flag,
  content_type: optionalText,
  created_on: optionalText,
  updated_on: optionalText,
  expires_on: optionalText,
  expiration_status: text,
});

const secretsReply = record({ success: z.boolean(), secrets: z.optional(z.array(secret)), total: optionalNumber, last_sync: optionalText });
const syncReply = record({ success: z.boolean(), synced_count: optionalNumber, error: optionalText });

/** The Key Vault secret inventory. */
export const keyvaultApi = {
  secrets: () => checkedReply(secretsReply, apiClient.get("/keyvault/secrets")),
  sync: () => checkedReply(syncReply, apiClient.post("/keyvault/sync")),
};
