import type { ChatRecord } from "./chatTypes";

/** Who may take a chat instead of writing in it: its invited agent, or a queue agent during a queue transfer. */
export function mayTakeChat(chat: ChatRecord, userUuid: string | undefined, myQueueIds: number[]): boolean {
  if (!userUuid || chat.member?.uuid === userUuid) return false;
  if (chat.invited_user?.uuid === userUuid) return true;
  return chat.is_pending_queue_transfer && chat.queue !== null && myQueueIds.includes(chat.queue.id);
}

/** Chats are answered in queue order: only the one at position 0 may be answered. */
export function answerTooltip(queuePosition: number | null): { enabled: boolean; tooltip: string } {
  if (queuePosition === 0) return { enabled: true, tooltip: "Answer chat" };
  if (queuePosition !== null) return { enabled: false, tooltip: `This chat is #${queuePosition + 1} in queue. Answer chats in order.` };
  return { enabled: false, tooltip: "Cannot answer this chat" };
}
