import { toChatRecord, toDate, type ChatWire } from "./chatRecord";
import type { ChatRecord, ChatTab } from "./chatTypes";

/** The keys of a "chat_list_update" message. */
export interface ListUpdateWire extends ChatWire {
  chat_id: number | string;
}

/** Applies a "chat_list_update": known chats take its queue and flags; a new one is put first except on "my". */
export function applyListUpdate(chats: ChatRecord[], update: ListUpdateWire, tab: ChatTab): ChatRecord[] {
  const id = Number(update.chat_id);
  const queue = update.queue_id !== undefined && update.queue_id !== null ? { id: update.queue_id, name: update.queue_name ?? "" } : null;
  if (chats.some((chat) => chat.id === id)) {
    return chats.map((chat) => {
      if (chat.id !== id) return chat;
      const next: ChatRecord = { ...chat, queue };
      if (update.is_pending_queue_transfer !== undefined) next.is_pending_queue_transfer = update.is_pending_queue_transfer;
      if (update.is_answered !== undefined) next.is_answered = update.is_answered;
      if (update.is_closed !== undefined) next.is_closed = update.is_closed;
      if (update.client_verified !== undefined) next.client_verified = update.client_verified;
      return next;
    });
  }
  if (tab === "my") return chats;
  const added = toChatRecord({
    id,
    client: update.client,
    member: update.member,
    invited_user: update.invited_user,
    queue,
    unread_count: update.unread_count,
    is_answered: update.is_answered,
    is_active: update.is_active,
    answered_by: update.answered_by,
    is_closed: update.is_closed,
    closed_by: update.closed_by,
    tags: update.tags,
    client_verified: update.client_verified ?? update.client?.type !== "guest",
  });
  return [{ ...added, timestamp: toDate(update.timestamp) ?? new Date() }, ...chats];
}
