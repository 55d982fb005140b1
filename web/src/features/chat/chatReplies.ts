import { z } from "zod/mini";
import { id, optionalFlag, optionalNumber, optionalText, record, text, type Reply } from "@/lib/api/replyShapes";
import type { ChatWire } from "./chatRecord";
import type { ChatClient, ChatPerson, ChatTags, ClientTicket } from "./chatTypes";
import type { MessageWire } from "./messageRules";

const person: Reply<ChatPerson> = record({ uuid: optionalText, name: optionalText, email: optionalText, type: optionalText });
const client: Reply<ChatClient> = record({
  uuid: optionalText,
  name: optionalText,
  email: optionalText,
  type: optionalText,
  company: optionalText,
});
// A person field of another shape reads as nobody.
const maybePerson = z.catch(z.nullish(person), undefined);

const tags: Reply<Partial<ChatTags>> = record({
  user_tags: z.optional(z.array(record({ name: text, uuid: text }))),
  ticket_tags: z.optional(z.array(record({ id: z.number(), summary: text, link: optionalText }))),
  device_tags: z.optional(z.array(record({ name: text }))),
});

const clientTicket: Reply<ClientTicket> = record({ id: z.number(), summary: text, status: optionalText, link: optionalText });

const chatWireShape = record({
  id: z.optional(z.number()),
  client: z.catch(z.nullish(client), undefined),
  member: maybePerson,
  invited_user: maybePerson,
  queue: z.catch(z.nullish(record({ id: z.number(), name: text })), undefined),
  queue_id: optionalNumber,
  queue_name: optionalText,
  is_pending_queue_transfer: optionalFlag,
  is_active: optionalFlag,
  is_answered: optionalFlag,
  answered_at: optionalText,
  answered_by: maybePerson,
  is_closed: optionalFlag,
  closed_at: optionalText,
  closed_by: z.catch(z.nullish(record({ uuid: optionalText, name: optionalText })), undefined),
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
  tags: z.nullish(tags),
  client_tickets: z.nullish(z.array(clientTicket)),
});

const chatWire: Reply<ChatWire> = chatWireShape;

const listedChat = chatWireShape.check(z.refine((chat) => chat.id !== undefined, "a listed chat has no id"));

export const chatListReply = record({
  items: z.array(listedChat),
  total_pages: z.pipe(
    z.nullish(z.number()),
    z.transform((value) => value ?? 1),
  ),
});

const messageWire: Reply<MessageWire> = record({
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
  tags: z.nullish(tags),
  client_tickets: z.nullish(z.array(clientTicket)),
  queue_position: optionalNumber,
});

export const sentMessageReply = z.pipe(
  z.nullish(record({ id: z.optional(id) })),
  z.transform((value) => value ?? {}),
);

export const startChatReply = record({
  success: optionalFlag,
  chat: z.optional(chatWire),
  open_chats: z.optional(z.array(chatWire)),
});

export const closeChatReply = z.pipe(
  z.nullish(record({ status: optionalText })),
  z.transform((value) => value ?? {}),
);

export const verificationReply = record({ success: optionalFlag, message: optionalText });

export const tagReply = record({
  tag_type: z.catch(z.optional(z.enum(["user", "ticket"])), undefined),
  tag: z.optional(
    record({
      name: optionalText,
      uuid: optionalText,
      id: optionalNumber,
      summary: optionalText,
      link: optionalText,
    }),
  ),
});

const memberCandidate = record({ uuid: z.string(), name: optionalText, email: text });
export const memberCandidatesReply = record({
  items: z.pipe(
    z.nullish(z.array(memberCandidate)),
    z.transform((value) => value ?? []),
  ),
});

export const ticketSearchReply = record({
  results: z.pipe(
    z.nullish(z.array(record({ id: z.number(), summary: text }))),
    z.transform((value) => value ?? []),
  ),
});

const template = record({ id: z.number(), shortcut: text, message: text, is_public: z.catch(z.boolean(), false) });
export const templateReply = template;
export const templatesReply = z.array(template);
