import { toast } from "sonner";
import { chatStartApi, type OpenChat } from "./chatStartApi";

/** Where to go afterwards: the new chat, or the chat page. */
export type ChatLanding = { chatId: number } | { chatId?: undefined };

/** Closes the listed open chats (each failure only logged) and starts the ticket's chat again. */
export async function closeChatsAndStartNew(ticketId: number | string, openChats: OpenChat[]): Promise<ChatLanding> {
  try {
    let closed = 0;
    for (const chat of openChats.filter((entry) => !entry.is_closed)) {
      try {
        await chatStartApi.closeChat(chat.id);
        closed += 1;
      } catch (error) {
        console.error(`Error closing chat ${chat.id}:`, error);
      }
    }
    if (closed > 0) toast.success("Previous chats closed. Starting new chat...");
    let reply;
    try {
      reply = await chatStartApi.startChat(ticketId);
    } catch {
      toast.error("Failed to create new chat after closing existing ones");
      return {};
    }
    if (reply.success && reply.chat) return { chatId: reply.chat.id };
    toast.info("Previous chats closed. Navigating to chat...");
    return {};
  } catch {
    toast.error("Failed to close existing chats. Please try manually.");
    return {};
  }
}
