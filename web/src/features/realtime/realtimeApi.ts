import apiClient from "@/lib/api/apiClient";
import { checkedReply } from "@/lib/api/checkReply";
import { optionalText, record } from "@/lib/api/replyShapes";

const tokenReply = record({ token: optionalText });

/** Back-end calls of the realtime channel and its chat actions. */
export const realtimeApi = {
  getWebSocketToken: async () => (await checkedReply(tokenReply, apiClient.get("/websocket-token"))).token ?? null,
  joinChat: async (chatId: string | number) => {
    await apiClient.patch(`/chats/${chatId}/join`);
  },
  answerChat: async (chatId: string | number) => {
    await apiClient.patch(`/chats/${chatId}/answer`);
  },
};
