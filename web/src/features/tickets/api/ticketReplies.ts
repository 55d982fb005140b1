import { z } from "zod";
import { count, dateText, flag, id, optionalDateText, optionalText, record, text } from "@/lib/api/replyShapes";
import type {
  CallbackStatus,
  StatusOption,
  Ticket,
  TicketGuideEvent,
  TicketListItem,
  TicketListResponse,
  TimelineItem,
  TimelinePage,
} from "./ticketTypes";

const priority = record({ name: optionalText }).nullish();

const ticketListItem: z.ZodType<TicketListItem> = record({
  id: z.number(),
  summary: text,
  status: text,
  closed_flag: flag,
  priority,
  record_type: optionalText,
  contact_name: optionalText,
  entered_date_utc: optionalDateText,
  last_updated_utc: optionalDateText,
  read_status: z.array(record({ user: id, read_at: text })).nullish(),
});

export const ticketListReply: z.ZodType<TicketListResponse> = record({
  count,
  next: optionalText.transform((value) => value ?? null),
  previous: optionalText.transform((value) => value ?? null),
  results: z.array(ticketListItem),
  counts: record({ total: count, open: count, closed: count })
    .nullish()
    .transform((value) => value ?? { total: 0, open: 0, closed: 0 }),
});

export const ticketReply: z.ZodType<Ticket> = record({
  id: z.number(),
  summary: optionalText,
  initial_description: optionalText,
  status: optionalText,
  closed_flag: flag,
  priority,
  record_type: optionalText,
  resources_detail: z.array(record({ identifier: optionalText, name: optionalText })).nullish(),
  entered_date_utc: optionalDateText,
  contact_name: optionalText,
  contact_phone_number: optionalText,
  call_scheduling_available: z
    .boolean()
    .nullish()
    .transform((value) => value ?? undefined),
  link: optionalText,
});

export const timelineItemReply: z.ZodType<TimelineItem> = record({
  id,
  type: optionalText,
  text: optionalText,
  detail_description_flag: z
    .boolean()
    .nullish()
    .transform((value) => value ?? undefined),
  created_by: optionalText,
  created_by_name: optionalText,
  date_created: dateText,
  file_name: optionalText,
  size: z
    .number()
    .nullish()
    .transform((value) => value ?? undefined),
  document_type: optionalText,
  guid: optionalText,
});

export const timelinePageReply: z.ZodType<TimelinePage> = record({
  results: z.array(timelineItemReply),
  next: optionalText.transform((value) => value ?? null),
});

export const statusOptionsReply: z.ZodType<StatusOption[]> = z.array(record({ id, name: text }));

// Both writes may answer with nothing to read; the caller then has nothing to add.
export const attachmentsReply: z.ZodType<{ timeline_items?: TimelineItem[] }> = record({
  timeline_items: z.array(timelineItemReply).optional(),
})
  .nullish()
  .transform((value) => value ?? {});

export const callbackReply: z.ZodType<{ call_id?: string | number }> = record({
  call_id: id.nullish().transform((value) => value ?? undefined),
})
  .nullish()
  .transform((value) => value ?? {});

export const callbackStatusReply: z.ZodType<CallbackStatus> = record({ exists: z.boolean(), state: optionalText });

export const guideEventReply: z.ZodType<TicketGuideEvent> = record({
  partial: record({
    type: optionalText,
    content: optionalText,
    field: optionalText,
    impact: optionalText,
    workflow: optionalText,
    priority: optionalText,
  })
    .optional()
    .catch(undefined),
});
