import { toast } from "sonner";
import type { AppDispatch } from "@/lib/store";
import { setChatQueueStatus, updateChatQueueSignIn } from "@/lib/session/authSlice";
import type { ChatPageStore } from "./chatPageStore";
import { toChatRecord, toDate, type ChatWire } from "./chatRecord";
import type { Agent, ChatPerson, ChatTab } from "./chatTypes";
import { dismissChatNotices, guestSuffix, showChatRequestNotice, showInvitationNotice } from "./chatNotices";
import { isGuestLikeClient } from "./guestClient";
import { applyListUpdate, type ListUpdateWire } from "./listUpdateRules";
import { receiveMessage, sameSender, toChatMessage, type MessageWire } from "./messageRules";

export interface ChatRealtimeContext {
  store: ChatPageStore;
  me: { uuid?: string; email?: string };
  staff: boolean;
  /** The list's tab now; customers count as "my". */
  tab: () => ChatTab;
  dispatch: AppDispatch;
  markRead: (chatId: number) => void;
  select: (chatId: number) => void;
  answer: (chatId: number) => void;
  join: (chatId: number) => void;
  attention: (text: string) => void;
}

/** The keys the console reads from server messages; each reaction checks what it uses. */
interface ChatEvent extends ChatWire {
  type: string;
  chat_id?: number | string;
  message?: MessageWire;
  unread?: boolean;
  agent?: { uuid?: string; name?: string; email?: string };
  status?: string;
  queue_status?: string;
  new_participant?: ChatPerson;
  invited_by?: string;
  is_queue_transfer?: boolean;
  participant?: ChatPerson;
  user?: { uuid?: string; name?: string; email?: string };
  user_name?: string;
  verified_at?: string;
  sent_at?: string;
  queue_position?: number | null;
}

type Reaction = (event: ChatEvent, chatId: number, context: ChatRealtimeContext) => void;

const JOINED = "has joined the chat";

function joinNotice(wire: MessageWire, chatId: number, context: ChatRealtimeContext) {
  const isSystem = wire.message_type === "system" || wire.sender?.type === "system";
  const text = wire.content ?? "";
  if (!isSystem || !text.includes(JOINED)) return;
  const name = text.slice(0, text.indexOf(JOINED)).trim();
  if (chatId === context.store.get().selectedId) {
    const notice = `${name} has joined the chat`;
    toast.success("Agent Joined", { description: notice, duration: 4000 });
    context.attention(notice);
    return;
  }
  const client = context.store.chat(chatId)?.client?.name ?? "Unknown Chat";
  const notice = `${name} has joined the chat with ${client}`;
  toast.success("Agent Joined Chat", {
    description: notice,
    duration: 4000,
    action: { label: "View Chat", onClick: () => context.select(chatId) },
  });
  context.attention(notice);
}

function updateAgents(agents: Agent[], event: ChatEvent): Agent[] {
  const uuid = event.agent?.uuid;
  if (!uuid) return agents;
  if (event.status === "removed") return agents.filter((agent) => agent.uuid !== uuid);
  const known = agents.find((agent) => agent.uuid === uuid);
  const base: Agent = known ?? { uuid, name: event.agent?.name ?? "", email: event.agent?.email ?? "", status: "offline", queues: [] };
  let queues = base.queues;
  if (event.queue_id !== undefined && event.queue_id !== null && event.queue_status !== undefined) {
    const signedIn = event.queue_status === "online";
    queues = queues.some((queue) => queue.id === event.queue_id)
      ? queues.map((queue) => (queue.id === event.queue_id ? { ...queue, is_signed_in: signedIn } : queue))
      : [...queues, { id: event.queue_id, name: event.queue_name ?? "", is_signed_in: signedIn }];
  }
  const next = { ...base, status: event.status ?? base.status, queues };
  return known ? agents.map((agent) => (agent.uuid === uuid ? next : agent)) : [...agents, next];
}

const reactions: Record<string, Reaction> = {
  new_message: (event, chatId, context) => {
    const wire = event.message;
    if (!wire) return;
    const { store, me } = context;
    if (chatId === store.get().selectedId) {
      const chat = store.chat(chatId);
      if (chat && !chat.is_answered && !sameSender(wire.sender ?? {}, me)) store.updateChat(chatId, { is_answered: true });
      const result = receiveMessage(store.get().messages, wire, me.email);
      if (result) {
        store.set({ messages: result.messages });
        if (result.appended) store.setTyping(chatId, []);
      }
      context.markRead(chatId);
    }
    joinNotice(wire, chatId, context);
    if (event.unread) {
      const at = toChatMessage(wire).timestamp;
      store.updateChat(chatId, (chat) => ({ unread_count: chat.unread_count + 1, timestamp: at }));
    }
  },

  agent_status_update: (event, _chatId, { store, me, dispatch }) => {
    store.set((state) => ({ agents: updateAgents(state.agents, event) }));
    if (!event.agent?.uuid || event.agent.uuid !== me.uuid) return;
    if (event.queue_id !== undefined && event.queue_id !== null) {
      dispatch(updateChatQueueSignIn({ queue_id: event.queue_id, is_signed_in: (event.queue_status ?? event.status) === "online" }));
    } else dispatch(setChatQueueStatus(event.status === "online"));
  },

  chat_updated: (event, chatId, { store }) =>
    store.updateChat(chatId, (chat) => ({ unread_count: chat.unread_count + 1, timestamp: toDate(event.timestamp) ?? chat.timestamp })),

  chat_list_update: (event, _chatId, context) =>
    context.store.set((state) => ({ chats: applyListUpdate(state.chats, event as ListUpdateWire, context.tab()) })),

  chat_available: (event, chatId, context) => {
    if (!context.staff) return;
    const text = `${event.client?.name ?? "Guest"}${guestSuffix(isGuestLikeClient(event.client))} is requesting support. Click to join this conversation.`;
    showChatRequestNotice(chatId, text, () => context.answer(chatId));
    context.attention(text);
  },

  participant_invited: (event, chatId, context) => {
    const { store, me } = context;
    if (event.new_participant?.uuid && event.new_participant.uuid === me.uuid) {
      const guest = guestSuffix(isGuestLikeClient(event.client));
      const text = `${event.invited_by} has invited you to join a chat with ${event.client?.name}${guest}`;
      showInvitationNotice(chatId, text, () => context.join(chatId));
      context.attention(text);
    }
    const transferQueue =
      event.is_queue_transfer && event.queue_id !== undefined && event.queue_id !== null
        ? { id: event.queue_id, name: event.queue_name ?? "" }
        : undefined;
    if (store.chat(chatId)) {
      store.updateChat(chatId, (chat) => ({
        invited_user: event.new_participant ?? null,
        queue: transferQueue ?? chat.queue,
        is_pending_queue_transfer: event.is_pending_queue_transfer ?? Boolean(event.is_queue_transfer),
      }));
      return;
    }
    const added = toChatRecord({
      id: chatId,
      client: event.client,
      member: event.member,
      answered_by: event.answered_by,
      invited_user: event.new_participant,
      queue: transferQueue ?? null,
      is_pending_queue_transfer: event.is_pending_queue_transfer ?? Boolean(event.is_queue_transfer),
      client_verified: event.client_verified,
      client_verified_at: event.client_verified_at,
      is_answered: true,
      unread_count: 1,
      is_active: true,
    });
    store.set((state) => ({ chats: [{ ...added, timestamp: new Date() }, ...state.chats] }));
  },

  chat_answered: (event, chatId, { store }) => {
    store.updateChat(chatId, {
      is_answered: true,
      answered_by: event.answered_by ?? null,
      member: event.answered_by ?? null,
      invited_user: null,
      is_pending_queue_transfer: false,
    });
    if (chatId === store.get().selectedId) store.set({ queuePosition: null });
  },

  chat_closed: (event, chatId, { store }) => {
    dismissChatNotices(chatId);
    if (chatId === store.get().selectedId) {
      const text =
        event.closed_by?.uuid === "system"
          ? "Chat automatically closed due to inactivity"
          : `${event.closed_by?.name ?? "Someone"} closed the chat`;
      const line = toChatMessage({
        id: `closed-${chatId}-${Date.now()}`,
        content: text,
        message_type: "system",
        sender: { type: "system" },
      });
      store.set((state) => ({ messages: [...state.messages, line] }));
    }
    store.updateChat(chatId, { is_closed: true, closed_by: event.closed_by ?? null, invited_user: null, is_pending_queue_transfer: false });
  },

  invitation_accepted: (event, chatId, { store }) =>
    store.updateChat(chatId, { member: event.participant ?? null, invited_user: null, is_pending_queue_transfer: false }),

  typing_start: (event, chatId, { store, me }) => {
    const user = event.user;
    if (chatId !== store.get().selectedId || !user?.uuid || user.uuid === me.uuid) return;
    const typer = { uuid: user.uuid, name: user.name ?? event.user_name ?? user.email ?? "", email: user.email };
    const others = (store.get().typing[chatId] ?? []).filter((typing) => typing.uuid !== user.uuid);
    store.setTyping(chatId, [...others, typer]);
  },

  typing_stop: (event, chatId, { store }) => {
    if (chatId !== store.get().selectedId || !event.user?.uuid) return;
    store.setTyping(
      chatId,
      (store.get().typing[chatId] ?? []).filter((typing) => typing.uuid !== event.user?.uuid),
    );
  },

  guest_verified: (event, chatId, { store }) => {
    store.updateChat(chatId, {
      client_verified: true,
      client_verified_at: toDate(event.verified_at) ?? new Date(),
      verification_pending: false,
    });
    if (chatId === store.get().selectedId) {
      toast.success("Guest email verified", { description: "The guest has successfully verified their email address.", duration: 4000 });
    }
  },

  verification_email_sent: (event, chatId, { store }) => {
    if (chatId !== store.get().selectedId) return;
    store.updateChat(chatId, { verification_pending: true, verification_sent_at: toDate(event.sent_at) ?? new Date() });
    store.set({ sendingVerification: false });
  },

  queue_position_update: (event, chatId, { store }) => {
    if (chatId === store.get().selectedId) store.set({ queuePosition: event.queue_position ?? null });
  },
};

/** The console's reaction to one realtime message; other types are ignored. */
export function handleChatRealtime(message: { type: string } & Record<string, unknown>, context: ChatRealtimeContext): void {
  const event = message as ChatEvent;
  reactions[event.type]?.(event, Number(event.chat_id), context);
}
