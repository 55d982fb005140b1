import apiClient from "@/lib/api/apiClient";
import { checkedReply } from "@/lib/api/checkReply";
import { anyReply, type Reply } from "@/lib/api/replyShapes";
import { agentsReply, boardMappingsReply, membersReply, myStatusReply, queuesReply, successMessage } from "./chatQueueReplies";
import { sharedRequest } from "@/lib/api/sharedRequest";

import type { ChatQueue } from "./chatQueueReplies";

export type { ChatQueue, QueueMember, MyQueueStatus, BoardMapping, QueueAgentWire } from "./chatQueueReplies";

export type ChatQueueFields = Pick<ChatQueue, "name" | "description" | "is_default" | "show_in_widget">;

const get = <T>(path: string, reply: Reply<T>, params?: Record<string, unknown>) => checkedReply(reply, apiClient.get(path, { params }));
const post = <T>(path: string, reply: Reply<T>, body?: unknown) => checkedReply(reply, apiClient.post(path, body));

/** The chat-queue operations; each answers the checked reply body and lets failures reach the caller. */
export const chatQueueApi = {
  getChatQueueAgents: () => get("/chat-queue/agents", agentsReply),
  hasOnlineAgents: () => get("/chat-queue/has-online-agents", anyReply),
  signInToChatQueue: () => post("/chat-queue/sign-in", anyReply),
  signOutFromChatQueue: () => post("/chat-queue/sign-out", anyReply),
  /** The signed-in agent's queue sign-ins; the header and the chat console starting with it share one answer. */
  getMyQueueStatus: (user = "") => sharedRequest(`my-status:${user}`, () => get("/chat-queue/my-status", myStatusReply)),
  signInToQueue: (queueId: number) => post(`/chat-queue/queues/${queueId}/sign-in`, successMessage),
  signOutFromQueue: (queueId: number) => post(`/chat-queue/queues/${queueId}/sign-out`, successMessage),
  sendHeartbeat: () => post("/chat-queue/heartbeat", anyReply),
  getChatQueues: () => get("/chat-queue/queues", queuesReply),
  getChatQueuesWithAgentCounts: () => get("/chat-queue/queues", queuesReply, { include_agent_counts: true }),
  getChatQueue: (id: number) => get(`/chat-queue/queues/${id}`, anyReply),
  createChatQueue: (queue: ChatQueueFields) => post("/chat-queue/queues", anyReply, queue),
  updateChatQueue: async (id: number, changes: Partial<ChatQueueFields>) =>
    (await apiClient.patch(`/chat-queue/queues/${id}`, changes)).data,
  deleteChatQueue: async (id: number) => (await apiClient.delete(`/chat-queue/queues/${id}`)).data,
  getQueueMembers: (id: number) => get(`/chat-queue/queues/${id}/members`, membersReply),
  addQueueMember: (id: number, userUuid: string) => post(`/chat-queue/queues/${id}/members`, anyReply, { user_uuid: userUuid }),
  removeQueueMember: async (id: number, userUuid: string) => (await apiClient.delete(`/chat-queue/queues/${id}/members/${userUuid}`)).data,
  adminSignInMember: (id: number, userUuid: string) => post(`/chat-queue/queues/${id}/members/${userUuid}/sign-in`, anyReply),
  adminSignOutMember: (id: number, userUuid: string) => post(`/chat-queue/queues/${id}/members/${userUuid}/sign-out`, anyReply),
  getBoardMappings: () => get("/chat-queue/board-mappings", boardMappingsReply),
  createBoardMapping: (boardId: number, queueId: number) =>
    post("/chat-queue/board-mappings", anyReply, { board_id: boardId, queue_id: queueId }),
  deleteBoardMapping: async (mappingId: number) => (await apiClient.delete(`/chat-queue/board-mappings/${mappingId}`)).data,
  transferChatToQueue: async (chatId: number, queueId: number) =>
    (await apiClient.patch(`/chats/${chatId}/transfer-to-queue`, { queue_id: queueId })).data,
};
