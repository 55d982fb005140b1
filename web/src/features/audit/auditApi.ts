import { z } from "zod/mini";
import apiClient from "@/lib/api/apiClient";
import { checkedReply } from "@/lib/api/checkReply";
import { id, optionalFlag, optionalNumber, record, text, type Reply } from "@/lib/api/replyShapes";
import type { TableQuery } from "@/components/data/tableTypes";

export interface AuditEvent {
  id: number;
  created: string;
  event: string;
  actor_email: string | null;
  company_identifier: string | null;
  correlation_id: string | null;
  target_type: string | null;
  target_id: string | number | null;
  metadata: unknown;
}

const nullText = z.pipe(
  z.nullish(z.string()),
  z.transform((value) => value ?? null),
);

const auditEvent: Reply<AuditEvent> = record({
  id: z.number(),
  created: text,
  event: text,
  actor_email: nullText,
  company_identifier: nullText,
  correlation_id: nullText,
  target_type: nullText,
  target_id: z.pipe(
    z.nullish(id),
    z.transform((value) => value ?? null),
  ),
  metadata: z.unknown(),
});

const auditPageReply = record({
  success: optionalFlag,
  items: z.optional(z.array(auditEvent)),
  total: optionalNumber,
  page: optionalNumber,
  total_pages: optionalNumber,
});

const eventTypesReply = record({ success: optionalFlag, event_types: z.optional(z.array(z.string())) });

export const auditApi = {
  events: (query: TableQuery & { correlation_id?: string }) =>
    checkedReply(auditPageReply, apiClient.get("/audit/events", { params: query })),
  eventTypes: () => checkedReply(eventTypesReply, apiClient.get("/audit/event-types")),
};
