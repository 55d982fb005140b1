import { toast } from "sonner";
import type { ChatConsoleController } from "./chatConsoleController";
import { chatApi } from "./chatApi";
import { toChatRecord } from "./chatRecord";
import type { ChatRecord } from "./chatTypes";

export type StartOutcome = { kind: "started" } | { kind: "open-chats"; chats: ChatRecord[] } | { kind: "failed" };

const openChatsOf = (chats: ChatRecord[]) => chats.filter((chat) => !chat.is_closed);

async function createChat(controller: ChatConsoleController): Promise<StartOutcome> {
  const answer = await chatApi.startChat();
  if (answer.success === false && answer.open_chats) return { kind: "open-chats", chats: answer.open_chats.map(toChatRecord) };
  if (!answer.chat) throw new Error("the reply holds no chat");
  const chat = toChatRecord(answer.chat);
  controller.store.set((state) => ({ chats: [chat, ...state.chats.filter((known) => known.id !== chat.id)] }));
  controller.select(chat.id);
  controller.live.writeAddress(chat.id);
  toast.success("New chat created");
  controller.live.focusComposer(150);
  return { kind: "started" };
}

/** "Chat with us": asks about open chats first, else starts one. */
export async function startChat(controller: ChatConsoleController): Promise<StartOutcome> {
  const open = openChatsOf(controller.store.get().chats);
  if (open.length > 0) return { kind: "open-chats", chats: open };
  try {
    return await createChat(controller);
  } catch (error) {
    console.error("Error starting new chat:", error);
    return { kind: "failed" };
  }
}

/** "Close Existing & Create New". */
export async function closeOpenChatsAndStart(controller: ChatConsoleController, chats: ChatRecord[]): Promise<StartOutcome> {
  try {
    const open = chats.filter((chat) => !chat.is_closed);
    await Promise.all(
      open.map((chat) => chatApi.closeChat(chat.id).catch((error) => console.error(`Error closing chat ${chat.id}:`, error))),
    );
    const closed = new Set(open.map((chat) => chat.id));
    const { store } = controller;
    store.set((state) => ({ chats: state.chats.map((chat) => (closed.has(chat.id) ? { ...chat, is_closed: true } : chat)) }));
    const selected = store.get().selectedId;
    if (selected !== null && closed.has(selected)) controller.deselect();
    try {
      return await createChat(controller);
    } catch (error) {
      console.error("Error starting new chat:", error);
      toast.error("Failed to create new chat");
      return { kind: "failed" };
    }
  } catch (error) {
    console.error("Error handling chats:", error);
    toast.error("Failed to handle chats");
    return { kind: "failed" };
  }
}
