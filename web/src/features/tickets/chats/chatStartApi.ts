import { z } from "zod/mini";
import apiClient from "@/lib/api/apiClient";
import { checkedReply } from "@/lib/api/checkReply";
import { optionalFlag, record, type Reply } from "@/lib/api/replyShapes";

export interface OpenChat {
  id: number;
  is_closed?: boolean;
}

export interface NewChatReply {
  success?: boolean;
  chat?: { id: number };
  open_chats?: OpenChat[];
}

const newChatReply: Reply<NewChatReply> = record({
  success: optionalFlag,
  chat: z.optional(record({ id: z.number() })),
  open_chats: z.optional(z.array(record({ id: z.number(), is_closed: optionalFlag }))),
});

/** Starting a chat about a ticket, and closing the chats that stand in its way. */
export const chatStartApi = {
  async startChat(ticketId: number | string) {
    return checkedReply(newChatReply, apiClient.post("/chats/new", { ticket_id: ticketId }));
  },
  async closeChat(chatId: number) {
    await apiClient.patch(`/chats/${chatId}/close`);
  },
};
