import { z } from "zod/mini";
import { count, flag, optionalNumber, optionalText, pagedListOf, record, text, type Reply } from "@/lib/api/replyShapes";
import type { Client, ClientDetails, ClientTicket, Contact } from "./types";

const client: Reply<Client> = record({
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

export const clientDetailsReply: Reply<ClientDetails> = record({
  uuid: z.string(),
  name: text,
  email: text,
  company: text,
  join_date: z.pipe(
    z.nullish(z.string()),
    z.transform((value) => value ?? null),
  ),
  role: text,
});

const contact: Reply<Contact> = record({
  id: z.number(),
  first_name: text,
  last_name: optionalText,
  email: optionalText,
  company: optionalText,
});

export const contactsReply = record({
  items: z.pipe(
    z.nullish(z.array(contact)),
    z.transform((value) => value ?? []),
  ),
});

const ticket: Reply<ClientTicket> = record({
  id: z.number(),
  summary: text,
  status: text,
  closed_flag: flag,
  board_name: optionalText,
  priority: z.catch(z.nullish(record({ name: optionalText })), undefined),
  record_type: optionalText,
  last_updated_utc: optionalText,
  link: optionalText,
});

export const clientTicketsReply = record({
  results: z.array(ticket),
  count,
  counts: z.catch(z.optional(record({ total: count, open: count, closed: count })), undefined),
});
