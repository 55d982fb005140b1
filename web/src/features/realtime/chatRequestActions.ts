import { toast } from "sonner";
import { realtimeApi } from "./realtimeApi";
import type { ChatId } from "./types";

export type ChatNavigate = (options: { to: string; search?: Record<string, unknown> }) => void;

export const openChatPage = (navigate: ChatNavigate, chatId: ChatId) => navigate({ to: "/dashboard/chat", search: { chatId, tab: "my" } });

/** Answer a chat request or join an invitation, then open it in the chat console. */
export async function takeChat(kind: "join" | "answer", chatId: ChatId, navigate: ChatNavigate): Promise<void> {
  try {
    await (kind === "join" ? realtimeApi.joinChat(chatId) : realtimeApi.answerChat(chatId));
    openChatPage(navigate, chatId);
  } catch (error) {
    console.error(`Error ${kind === "join" ? "joining" : "answering"} chat:`, error);
    toast.error(kind === "join" ? "Error joining chat:" : "Error answering chat:", {
      description: "Please try again later.",
      duration: 5000,
    });
  }
}

export function dismissChatToasts(chatId: ChatId): void {
  toast.dismiss(`new-chat-${chatId}`);
  toast.dismiss(`chat-invitation-${chatId}`);
}
