import { useState } from "react";
import type { ChatConsoleController } from "./chatConsoleController";
import type { ChatRecord } from "./chatTypes";
import { closeOpenChatsAndStart, startChat, type StartOutcome } from "./startChat";

/** The customer's "Chat with us" flow with its "Existing Open Chats" question. */
export function useStartChat(controller: ChatConsoleController) {
  const [starting, setStarting] = useState(false);
  const [openChats, setOpenChats] = useState<ChatRecord[] | null>(null);

  const run = async (work: () => Promise<StartOutcome>) => {
    setStarting(true);
    try {
      const outcome = await work();
      setOpenChats(outcome.kind === "open-chats" ? outcome.chats : null);
    } finally {
      setStarting(false);
    }
  };

  return {
    starting,
    openChats,
    start: () => void run(() => startChat(controller)),
    cancel: () => setOpenChats(null),
    viewExisting: () => {
      const first = openChats?.[0];
      setOpenChats(null);
      if (first) controller.pick(first.id);
    },
    closeAndStart: () => {
      const chats = openChats ?? [];
      void run(() => closeOpenChatsAndStart(controller, chats));
    },
  };
}

export type StartChatFlow = ReturnType<typeof useStartChat>;
