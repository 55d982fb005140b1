import apiClient from "@/lib/api/apiClient";

export interface OpenChat {
  id: number;
  is_closed?: boolean;
}

export interface NewChatReply {
  success?: boolean;
  chat?: { id: number };
  open_chats?: OpenChat[];
}

/** Starting a chat about a ticket, and closing the chats that stand in its way. */
export const chatStartApi = {
  async startChat(ticketId: number | string) {
    return (await apiClient.post<NewChatReply>("/chats/new", { ticket_id: ticketId })).data;
  },
  async closeChat(chatId: number) {
    await apiClient.patch(`/chats/${chatId}/close`);
  },
};
