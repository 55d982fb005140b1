import apiClient from "@/lib/api/apiClient";

/** Back-end calls of the realtime channel and its chat actions. */
export const realtimeApi = {
  getWebSocketToken: async () => (await apiClient.get<{ token?: string }>("/websocket-token")).data.token ?? null,
  joinChat: async (chatId: string | number) => {
    await apiClient.patch(`/chats/${chatId}/join`);
  },
  answerChat: async (chatId: string | number) => {
    await apiClient.patch(`/chats/${chatId}/answer`);
  },
};
