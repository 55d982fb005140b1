import apiClient from "@/lib/api/apiClient";
import type { SuccessMessage } from "@/lib/api/conventions";
import { sharedRequest } from "@/lib/api/sharedRequest";

export interface ChatQueue {
  id: number;
  name: string;
  description?: string | null;
  is_default: boolean;
  show_in_widget: boolean;
  online_agent_count?: number;
}

export type ChatQueueFields = Pick<ChatQueue, "name" | "description" | "is_default" | "show_in_widget">;

export interface QueueMember {
  user_uuid: string;
  first_name?: string | null;
  last_name?: string | null;
  email: string;
  is_signed_in: boolean;
}

export interface MyQueueStatus {
  queue_id: number;
  queue_name: string;
  is_signed_in: boolean;
}

export interface BoardMapping {
  board_id: number;
  board_name: string;
  queue_id: number | null;
  queue_name: string | null;
  mapping_id: number | null;
}

export interface QueueAgentWire {
  uuid: string;
  name: string;
  email: string;
  status: string;
  queues?: { id: number; name: string; is_signed_in: boolean }[];
}

const get = async <T>(path: string, params?: Record<string, unknown>) => (await apiClient.get<T>(path, { params })).data;
const post = async <T>(path: string, body?: unknown) => (await apiClient.post<T>(path, body)).data;

/** The chat-queue operations; each answers the reply body and lets failures reach the caller. */
export const chatQueueApi = {
  getChatQueueAgents: () => get<{ agents: QueueAgentWire[] }>("/chat-queue/agents"),
  hasOnlineAgents: () => get<unknown>("/chat-queue/has-online-agents"),
  signInToChatQueue: () => post<unknown>("/chat-queue/sign-in"),
  signOutFromChatQueue: () => post<unknown>("/chat-queue/sign-out"),
  /** The signed-in agent's queue sign-ins; the header and the chat console starting with it share one answer. */
  getMyQueueStatus: (user = "") => sharedRequest(`my-status:${user}`, () => get<{ queues: MyQueueStatus[] }>("/chat-queue/my-status")),
  signInToQueue: (queueId: number) => post<SuccessMessage>(`/chat-queue/queues/${queueId}/sign-in`),
  signOutFromQueue: (queueId: number) => post<SuccessMessage>(`/chat-queue/queues/${queueId}/sign-out`),
  sendHeartbeat: () => post<unknown>("/chat-queue/heartbeat"),
  getChatQueues: () => get<{ queues: ChatQueue[] }>("/chat-queue/queues"),
  getChatQueuesWithAgentCounts: () => get<{ queues: ChatQueue[] }>("/chat-queue/queues", { include_agent_counts: true }),
  getChatQueue: (id: number) => get<unknown>(`/chat-queue/queues/${id}`),
  createChatQueue: (queue: ChatQueueFields) => post<unknown>("/chat-queue/queues", queue),
  updateChatQueue: async (id: number, changes: Partial<ChatQueueFields>) =>
    (await apiClient.patch(`/chat-queue/queues/${id}`, changes)).data,
  deleteChatQueue: async (id: number) => (await apiClient.delete(`/chat-queue/queues/${id}`)).data,
  getQueueMembers: (id: number) => get<{ members: QueueMember[] }>(`/chat-queue/queues/${id}/members`),
  addQueueMember: (id: number, userUuid: string) => post<unknown>(`/chat-queue/queues/${id}/members`, { user_uuid: userUuid }),
  removeQueueMember: async (id: number, userUuid: string) => (await apiClient.delete(`/chat-queue/queues/${id}/members/${userUuid}`)).data,
  adminSignInMember: (id: number, userUuid: string) => post<unknown>(`/chat-queue/queues/${id}/members/${userUuid}/sign-in`),
  adminSignOutMember: (id: number, userUuid: string) => post<unknown>(`/chat-queue/queues/${id}/members/${userUuid}/sign-out`),
  getBoardMappings: () => get<{ boards: BoardMapping[] }>("/chat-queue/board-mappings"),
  createBoardMapping: (boardId: number, queueId: number) =>
    post<unknown>("/chat-queue/board-mappings", { board_id: boardId, queue_id: queueId }),
  deleteBoardMapping: async (mappingId: number) => (await apiClient.delete(`/chat-queue/board-mappings/${mappingId}`)).data,
  transferChatToQueue: async (chatId: number, queueId: number) =>
    (await apiClient.patch(`/chats/${chatId}/transfer-to-queue`, { queue_id: queueId })).data,
};
