import { z } from "zod";
import apiClient from "@/lib/api/apiClient";
import { checkedReply } from "@/lib/api/checkReply";
import { id, optionalFlag, optionalNumber, record, text } from "@/lib/api/replyShapes";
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

const nullText = z
  .string()
  .nullish()
  .transform((value) => value ?? null);

const auditEvent: z.ZodType<AuditEvent> = record({
  id: z.number(),
  created: text,
  event: text,
  actor_email: nullText,
  company_identifier: nullText,
  correlation_id: nullText,
  target_type: nullText,
  target_id: id.nullish().transform((value) => value ?? null),
  metadata: z.unknown(),
});

const auditPageReply = record({
  success: optionalFlag,
  items: z.array(auditEvent).optional(),
  total: optionalNumber,
  page: optionalNumber,
  total_pages: optionalNumber,
});

const eventTypesReply = record({ success: optionalFlag, event_types: z.array(z.string()).optional() });

export const auditApi = {
  events: (query: TableQuery & { correlation_id?: string }) =>
    checkedReply(auditPageReply, apiClient.get("/audit/events", { params: query })),
  eventTypes: () => checkedReply(eventTypesReply, apiClient.get("/audit/event-types")),
};
