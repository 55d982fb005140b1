import { toast } from "sonner";
import type { ChatConsoleController } from "./chatConsoleController";
import { chatApi } from "./chatApi";
import { dismissChatNotices } from "./chatNotices";
import type { ChatPerson } from "./chatTypes";
import { senderName } from "./typingText";

/** The signed-in agent as the owner of a chat they answered or joined. */
function signedInAgent(controller: ChatConsoleController): ChatPerson {
  const user = controller.live.user;
  return { uuid: user?.uuid, name: senderName(user), email: user?.email };
}

/** Answers a waiting chat (from its header or from a notice). */
export async function answerChat(controller: ChatConsoleController, chatId: number): Promise<void> {
  try {
    await chatApi.answerChat(chatId);
    dismissChatNotices(chatId);
    // Owned at once, so the composer is there without waiting for the realtime "chat_answered".
    if (controller.listTab() === "all") {
      const agent = signedInAgent(controller);
      controller.store.updateChat(chatId, { is_answered: true, answered_by: agent, member: agent });
    } else await controller.loadList({ refresh: true });
    controller.select(chatId);
    controller.live.writeAddress(chatId);
    controller.live.focusComposer(100);
  } catch (error) {
    console.error("Error answering chat:", error);
    toast.error("Failed to answer chat");
  }
}

export async function joinChat(controller: ChatConsoleController, chatId: number): Promise<void> {
  try {
    await chatApi.joinChat(chatId);
    dismissChatNotices(chatId);
    controller.store.updateChat(chatId, { invited_user: null, is_pending_queue_transfer: false, member: signedInAgent(controller) });
    controller.select(chatId);
    controller.live.writeAddress(chatId);
    controller.live.focusComposer(100);
    toast.success("Successfully joined the chat");
  } catch (error) {
    console.error("Error joining chat:", error);
    toast.error("Failed to join chat");
  }
}

export async function endChat(controller: ChatConsoleController, chatId: number): Promise<void> {
  const { store } = controller;
  try {
    const reply = await chatApi.closeChat(chatId);
    if (reply?.status === "deleted") store.set((state) => ({ chats: state.chats.filter((chat) => chat.id !== chatId) }));
    else store.updateChat(chatId, { is_closed: true, invited_user: null });
    controller.deselect();
    controller.live.writeAddress();
    toast.success("This chat has been successfully closed");
  } catch (error) {
    console.error("Error closing chat:", error);
    toast.error("Failed to close chat");
  }
}
