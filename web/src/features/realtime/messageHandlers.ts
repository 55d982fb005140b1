import { toast } from "sonner";
import type { AppDispatch } from "@/lib/store";
import { updateHolidaysViaWebSocket, updateIsAnyAgentOnlineViaWebSocket, updateOfficeHoursViaWebSocket } from "@/features/app-settings";
import { addChatQueue, removeChatQueue } from "@/lib/session/authSlice";
import { dismissChatToasts, openChatPage, takeChat, type ChatNavigate } from "./chatRequestActions";
import type { ChatId, RealtimeMessage } from "./types";

export interface MessageContext {
  myUuid: string | undefined;
  pathname: string;
  dispatch: AppDispatch;
  navigate: ChatNavigate;
  attention: (text: string) => void;
}

/** The keys the handlers read; server messages are loose JSON, so every key may be missing. */
interface ServerMessage {
  chat_id?: ChatId;
  answered_by?: { uuid?: string; name?: string };
  requested_by?: string;
  invited_by?: string;
  client?: { type?: string; name?: string };
  tagged_user?: string;
  isAnyAgentOnline?: unknown;
  payload?: Parameters<typeof updateOfficeHoursViaWebSocket>[0] & Parameters<typeof updateHolidaysViaWebSocket>[0];
  agent_status?: unknown;
  agent?: { uuid?: string };
  status?: unknown;
  queue_id?: number;
  queue_name?: string;
  queue_status?: unknown;
  call_id?: unknown;
  notification_id?: string | number;
  notification?: { title: string; message?: string };
  action?: string;
}

// Each handler checks the keys it reads.
type Handler = (message: ServerMessage, context: MessageContext) => void;

type ToastAction = { label: string; onClick: () => void };

/** A chat request or invitation stays until acted on, declined or dismissed by the channel. */
function chatRequestToast(show: typeof toast.info, title: string, id: string, text: string, action: ToastAction, chatId: string | number) {
  show(title, {
    id,
    description: text,
    action,
    cancel: { label: "Decline", onClick: () => dismissChatToasts(chatId) },
    closeButton: true,
    duration: Infinity,
  });
}

const raise = (name: string, detail: unknown) => window.dispatchEvent(new CustomEvent(name, { detail }));
// The chat console (on its page or in the popup window) raises its own notices for these.
const onChatPage = (context: MessageContext) => context.pathname.includes("/dashboard/chat") || context.pathname.startsWith("/chat-popup");

const handlers: Record<string, Handler> = {
  pong: () => undefined,

  chat_answered: (message, context) => {
    toast.dismiss(`new-chat-${message.chat_id}`);
    if (message.answered_by?.uuid === context.myUuid) return;
    toast.success("Chat answered", {
      description: `${message.answered_by?.name} has answered ${message.requested_by}'s chat request`,
      duration: 3000,
      position: "top-center",
      action: { label: "Close", onClick: () => toast.dismiss() },
    });
  },

  chat_closed: (message) => {
    if (message.chat_id !== undefined) dismissChatToasts(message.chat_id);
  },

  participant_invited: (message, context) => {
    const chatId = message.chat_id;
    if (chatId === undefined || onChatPage(context)) return;
    const guest = message.client?.type === "guest" ? " (Guest)" : "";
    const text = `${message.invited_by} has invited you to join a chat with ${message.client?.name}${guest}`;
    chatRequestToast(
      toast.info,
      "Chat Invitation",
      `chat-invitation-${chatId}`,
      text,
      { label: "Join", onClick: () => void takeChat("join", chatId, context.navigate) },
      chatId,
    );
    context.attention(text);
  },

  chat_available: (message, context) => {
    const chatId = message.chat_id;
    if (chatId === undefined || onChatPage(context)) return;
    const text = `${message.client?.name || "Guest"} has requested a new chat`;
    chatRequestToast(
      toast.success,
      "New Chat Request",
      `new-chat-${chatId}`,
      text,
      { label: "Answer", onClick: () => void takeChat("answer", chatId, context.navigate) },
      chatId,
    );
    context.attention(text);
  },

  user_tagged: (message, context) => {
    const chatId = message.chat_id;
    if (chatId === undefined || message.tagged_user !== context.myUuid) return;
    toast.info("You have been tagged in a chat", {
      description: `View chat ${chatId}`,
      action: { label: "View", onClick: () => openChatPage(context.navigate, chatId) },
      closeButton: true,
    });
  },

  overall_agent_availability_update: (message, { dispatch }) => {
    if (typeof message.isAnyAgentOnline === "boolean") dispatch(updateIsAnyAgentOnlineViaWebSocket(message.isAnyAgentOnline));
  },
  office_hours_updated: (message, { dispatch }) => {
    if (message.payload) dispatch(updateOfficeHoursViaWebSocket(message.payload));
  },
  holidays_updated: (message, { dispatch }) => {
    if (message.payload) dispatch(updateHolidaysViaWebSocket(message.payload));
  },

  queue_status_update: (message) => {
    if (message.agent_status !== undefined) raise("queueStatusUpdate", message.agent_status);
  },
  agent_status_update: (message, context) => {
    if (!message.agent || message.status === undefined || message.agent.uuid !== context.myUuid) return;
    raise("chatQueueStatusUpdate", {
      agent: message.agent,
      status: message.status,
      queue_id: message.queue_id,
      queue_status: message.queue_status,
    });
  },
  callback_ended: (message) => {
    if (message.call_id !== undefined) raise("callbackEnded", { call_id: message.call_id });
  },
  notification_deleted: (message) => {
    if (message.notification_id !== undefined) raise("notificationDeleted", { deletedId: Number(message.notification_id) });
  },

  new_notification: (message) => {
    const notification = message.notification;
    if (!notification) return;
    raise("newNotification", notification);
    toast.info(notification.title, { description: notification.message, duration: 5000 });
  },

  queue_membership_changed: (message, { dispatch }) => {
    if (message.queue_id === undefined || !message.action) return;
    if (message.action === "added") {
      dispatch(addChatQueue({ queue_id: message.queue_id, queue_name: message.queue_name ?? "", is_signed_in: false }));
    } else if (message.action === "removed" || message.action === "queue_deleted") {
      dispatch(removeChatQueue(message.queue_id));
    }
  },
};

/** This channel's own handling of a server message; unknown types are ignored. */
export function handleRealtimeMessage(message: RealtimeMessage, context: MessageContext): void {
  handlers[message.type]?.(message as ServerMessage, context);
}
