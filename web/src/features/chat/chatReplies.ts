import { z } from "zod";
import { id, optionalFlag, optionalNumber, optionalText, record, text } from "@/lib/api/replyShapes";
import type { ChatWire } from "./chatRecord";
import type { ChatClient, ChatPerson, ChatTags, ClientTicket } from "./chatTypes";
import type { MessageWire } from "./messageRules";

const person: z.ZodType<ChatPerson> = record({ uuid: optionalText, name: optionalText, email: optionalText, type: optionalText });
const client: z.ZodType<ChatClient> = record({
  uuid: optionalText,
  name: optionalText,
  email: optionalText,
  type: optionalText,
  company: optionalText,
});
// A person field of another shape reads as nobody.
const maybePerson = person.nullish().catch(undefined);

const tags: z.ZodType<Partial<ChatTags>> = record({
  user_tags: z.array(record({ name: text, uuid: text })).optional(),
  ticket_tags: z.array(record({ id: z.number(), summary: text, link: optionalText })).optional(),
  device_tags: z.array(record({ name: text })).optional(),
});

const clientTicket: z.ZodType<ClientTicket> = record({ id: z.number(), summary: text, status: optionalText, link: optionalText });

const chatWire: z.ZodType<ChatWire> = record({
  id: z.number().optional(),
  client: client.nullish().catch(undefined),
  member: maybePerson,
  invited_user: maybePerson,
  queue: record({ id: z.number(), name: text }).nullish().catch(undefined),
  queue_id: optionalNumber,
  queue_name: optionalText,
  is_pending_queue_transfer: optionalFlag,
  is_active: optionalFlag,
  is_answered: optionalFlag,
  answered_at: optionalText,
  answered_by: maybePerson,
  is_closed: optionalFlag,
  closed_at: optionalText,
  closed_by: record({ uuid: optionalText, name: optionalText }).nullish().catch(undefined),
  created: optionalText,
  updated: optionalText,
  timestamp: optionalText,
  unread_count: optionalNumber,
  client_ip_address: optionalText,
  client_location: optionalText,
  client_verified: optionalFlag,
  client_verified_at: optionalText,
  verification_pending: optionalFlag,
  verification_sent_at: optionalText,
  verification_allowed: optionalFlag,
  tags: tags.nullish(),
  client_tickets: z.array(clientTicket).nullish(),
});

const listedChat = chatWire.refine((chat) => chat.id !== undefined, "a listed chat has no id");

export const chatListReply = record({
  items: z.array(listedChat),
  total_pages: z
    .number()
    .nullish()
    .transform((value) => value ?? 1),
});

const messageWire: z.ZodType<MessageWire> = record({
  id,
  content: optionalText,
  message_type: optionalText,
  sender: maybePerson,
  created: optionalText,
  timestamp: optionalText,
  client_message_id: optionalText,
});

export const chatDetailReply = record({
  messages: z.array(messageWire),
  chat: chatWire,
  tags: tags.nullish(),
  client_tickets: z.array(clientTicket).nullish(),
  queue_position: optionalNumber,
});

export const sentMessageReply = record({ id: id.optional() })
  .nullish()
  .transform((value) => value ?? {});

export const startChatReply = record({
  success: optionalFlag,
  chat: chatWire.optional(),
  open_chats: z.array(chatWire).optional(),
});

export const closeChatReply = record({ status: optionalText })
  .nullish()
  .transform((value) => value ?? {});

export const verificationReply = record({ success: optionalFlag, message: optionalText });

export const tagReply = record({
  tag_type: z.enum(["user", "ticket"]).optional().catch(undefined),
  tag: record({
    name: optionalText,
    uuid: optionalText,
    id: optionalNumber,
    summary: optionalText,
    link: optionalText,
  }).optional(),
});

const memberCandidate = record({ uuid: z.string(), name: optionalText, email: text });
export const memberCandidatesReply = record({
  items: z
    .array(memberCandidate)
    .nullish()
    .transform((value) => value ?? []),
});

export const ticketSearchReply = record({
  results: z
    .array(record({ id: z.number(), summary: text }))
    .nullish()
    .transform((value) => value ?? []),
});

const template = record({ id: z.number(), shortcut: text, message: text, is_public: z.boolean().catch(false) });
export const templateReply = template;
export const templatesReply = z.array(template);
