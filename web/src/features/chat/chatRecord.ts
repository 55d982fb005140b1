import { emptyTags, type ChatClient, type ChatPerson, type ChatRecord, type ChatTags, type ClientTicket } from "./chatTypes";

/** A chat as the back end sends it (list items, GET /chats/{id} `chat`, realtime keys). */
export interface ChatWire {
  id?: number;
  client?: ChatClient | null;
  member?: ChatPerson | null;
  invited_user?: ChatPerson | null;
  queue?: { id: number; name: string } | null;
  queue_id?: number | null;
  queue_name?: string | null;
  is_pending_queue_transfer?: boolean;
  is_active?: boolean;
  is_answered?: boolean;
  answered_at?: string | null;
  answered_by?: ChatPerson | null;
  is_closed?: boolean;
  closed_at?: string | null;
  closed_by?: { uuid?: string; name?: string } | null;
  created?: string | null;
  updated?: string | null;
  timestamp?: string | null;
  unread_count?: number;
  client_ip_address?: string | null;
  client_location?: string | null;
  client_verified?: boolean;
  client_verified_at?: string | null;
  verification_pending?: boolean;
  verification_sent_at?: string | null;
  verification_allowed?: boolean;
  tags?: Partial<ChatTags> | null;
  client_tickets?: ClientTicket[] | null;
}

export const toDate = (value: string | number | Date | null | undefined): Date | null => {
  if (value === null || value === undefined || value === "") return null;
  const date = value instanceof Date ? value : new Date(value);
  return Number.isNaN(date.getTime()) ? null : date;
};

export const toTags = (tags: Partial<ChatTags> | null | undefined): ChatTags => ({
  user_tags: tags?.user_tags ?? [],
  ticket_tags: tags?.ticket_tags ?? [],
  device_tags: tags?.device_tags ?? [],
});

function queueOf(wire: ChatWire): ChatRecord["queue"] {
  if (wire.queue) return wire.queue;
  return wire.queue_id !== undefined && wire.queue_id !== null ? { id: wire.queue_id, name: wire.queue_name ?? "" } : null;
}

export function toChatRecord(wire: ChatWire): ChatRecord {
  return {
    id: Number(wire.id),
    client: wire.client ?? null,
    member: wire.member ?? null,
    invited_user: wire.invited_user ?? null,
    queue: queueOf(wire),
    is_pending_queue_transfer: wire.is_pending_queue_transfer ?? false,
    is_active: wire.is_active ?? true,
    is_answered: wire.is_answered ?? false,
    answered_at: toDate(wire.answered_at),
    answered_by: wire.answered_by ?? null,
    is_closed: wire.is_closed ?? false,
    closed_at: toDate(wire.closed_at),
    closed_by: wire.closed_by ?? null,
    created: toDate(wire.created),
    updated: toDate(wire.updated),
    timestamp: toDate(wire.timestamp),
    unread_count: wire.unread_count ?? 0,
    client_ip_address: wire.client_ip_address ?? null,
    client_location: wire.client_location ?? null,
    client_verified: wire.client_verified ?? false,
    client_verified_at: toDate(wire.client_verified_at),
    verification_pending: wire.verification_pending ?? false,
    verification_sent_at: toDate(wire.verification_sent_at),
    verification_allowed: wire.verification_allowed ?? false,
    tags: wire.tags ? toTags(wire.tags) : emptyTags(),
    client_tickets: wire.client_tickets ?? null,
  };
}

const hasTags = (tags: ChatTags) => tags.user_tags.length + tags.ticket_tags.length + tags.device_tags.length > 0;

/** A reloaded page replaces the list; chats already known keep the tickets and tags they have. */
export function replaceList(known: ChatRecord[], loaded: ChatRecord[]): ChatRecord[] {
  const byId = new Map(known.map((chat) => [chat.id, chat]));
  return loaded.map((chat) => {
    const before = byId.get(chat.id);
    if (!before) return chat;
    return {
      ...chat,
      client_tickets: before.client_tickets ?? chat.client_tickets,
      tags: hasTags(before.tags) ? before.tags : chat.tags,
    };
  });
}

/** The fields of GET /chats/{id} merged into the chat's list entry. */
export function mergeChatDetail(
  chat: ChatRecord,
  detail: ChatWire,
  tags: Partial<ChatTags> | null | undefined,
  tickets: ClientTicket[] | null | undefined,
): ChatRecord {
  const fields = toChatRecord({ ...detail, id: chat.id });
  const given = Object.fromEntries(
    Object.keys(detail)
      .filter((key) => key in fields)
      .map((key) => [key, fields[key as keyof ChatRecord]]),
  ) as Partial<ChatRecord>;
  if ("queue_id" in detail) given.queue = fields.queue;
  return { ...chat, ...given, tags: toTags(tags), client_tickets: tickets ?? chat.client_tickets };
}
