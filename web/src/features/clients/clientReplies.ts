import { z } from "zod";
import { count, flag, optionalNumber, optionalText, pagedListOf, record, text } from "@/lib/api/replyShapes";
import type { Client, ClientDetails, ClientTicket, Contact } from "./types";

const client: z.ZodType<Client> = record({
  uuid: z.string(),
  id: z.number(),
  name: text,
  email: text,
  role: text,
  company: text,
  company_id: optionalNumber,
  join_date: text,
  device_assignment_count: optionalNumber,
  first_name: optionalText,
  last_name: optionalText,
});

export const clientPageReply = pagedListOf(client);

export const clientDetailsReply: z.ZodType<ClientDetails> = record({
  uuid: z.string(),
  name: text,
  email: text,
  company: text,
  join_date: z
    .string()
    .nullish()
    .transform((value) => value ?? null),
  role: text,
});

const contact: z.ZodType<Contact> = record({
  id: z.number(),
  first_name: text,
  last_name: optionalText,
  email: optionalText,
  company: optionalText,
});

export const contactsReply = record({
  items: z
    .array(contact)
    .nullish()
    .transform((value) => value ?? []),
});

const ticket: z.ZodType<ClientTicket> = record({
  id: z.number(),
  summary: text,
  status: text,
  closed_flag: flag,
  board_name: optionalText,
  priority: record({ name: optionalText }).nullish().catch(undefined),
  record_type: optionalText,
  last_updated_utc: optionalText,
  link: optionalText,
});

export const clientTicketsReply = record({
  results: z.array(ticket),
  count,
  counts: record({ total: count, open: count, closed: count }).optional().catch(undefined),
});
