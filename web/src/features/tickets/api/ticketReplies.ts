import { z } from "zod/mini";
import { count, dateText, flag, id, optionalDateText, optionalText, record, text, type Reply } from "@/lib/api/replyShapes";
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

const priority = z.nullish(record({ name: optionalText }));

const ticketListItem: Reply<TicketListItem> = record({
  id: z.number(),
  summary: text,
  status: text,
  closed_flag: flag,
  priority,
  record_type: optionalText,
  contact_name: optionalText,
  entered_date_utc: optionalDateText,
  last_updated_utc: optionalDateText,
  read_status: z.nullish(z.array(record({ user: id, read_at: text }))),
});

export const ticketListReply: Reply<TicketListResponse> = record({
  count,
  next: z.pipe(
    optionalText,
    z.transform((value) => value ?? null),
  ),
  previous: z.pipe(
    optionalText,
    z.transform((value) => value ?? null),
  ),
  results: z.array(ticketListItem),
  counts: z.pipe(
    z.nullish(record({ total: count, open: count, closed: count })),
    z.transform((value) => value ?? { total: 0, open: 0, closed: 0 }),
  ),
});

export const ticketReply: Reply<Ticket> = record({
  id: z.number(),
  summary: optionalText,
  initial_description: optionalText,
  status: optionalText,
  closed_flag: flag,
  priority,
  record_type: optionalText,
  resources_detail: z.nullish(z.array(record({ identifier: optionalText, name: optionalText }))),
  entered_date_utc: optionalDateText,
  contact_name: optionalText,
  contact_phone_number: optionalText,
  call_scheduling_available: z.pipe(
    z.nullish(z.boolean()),
    z.transform((value) => value ?? undefined),
  ),
  link: optionalText,
});

export const timelineItemReply: Reply<TimelineItem> = record({
  id,
  type: optionalText,
  text: optionalText,
  detail_description_flag: z.pipe(
    z.nullish(z.boolean()),
    z.transform((value) => value ?? undefined),
  ),
  created_by: optionalText,
  created_by_name: optionalText,
  date_created: dateText,
  file_name: optionalText,
  size: z.pipe(
    z.nullish(z.number()),
    z.transform((value) => value ?? undefined),
  ),
  document_type: optionalText,
  guid: optionalText,
});

export const timelinePageReply: Reply<TimelinePage> = record({
  results: z.array(timelineItemReply),
  next: z.pipe(
    optionalText,
    z.transform((value) => value ?? null),
  ),
});

export const statusOptionsReply: Reply<StatusOption[]> = z.array(record({ id, name: text }));

// Both writes may answer with nothing to read; the caller then has nothing to add.
export const attachmentsReply: Reply<{ timeline_items?: TimelineItem[] }> = z.pipe(
  z.nullish(
    record({
      timeline_items: z.optional(z.array(timelineItemReply)),
    }),
  ),
  z.transform((value) => value ?? {}),
);

export const callbackReply: Reply<{ call_id?: string | number }> = z.pipe(
  z.nullish(
    record({
      call_id: z.pipe(
        z.nullish(id),
        z.transform((value) => value ?? undefined),
      ),
    }),
  ),
  z.transform((value) => value ?? {}),
);

export const callbackStatusReply: Reply<CallbackStatus> = record({ exists: z.boolean(), state: optionalText });

export const guideEventReply: Reply<TicketGuideEvent> = record({
  partial: z.catch(
    z.optional(
      record({
        type: optionalText,
        content: optionalText,
        field: optionalText,
        impact: optionalText,
        workflow: optionalText,
        priority: optionalText,
      }),
    ),
    undefined,
  ),
});
