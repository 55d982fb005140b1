import apiClient from "@/lib/api/apiClient";
import type { ChatWire } from "./chatRecord";
import type { ChatPerson, ChatTags, ClientTicket, ChatTab } from "./chatTypes";
import type { MessageWire } from "./messageRules";
import type { TimeFilter } from "./timeFilter";

export interface ChatDetail {
  messages: MessageWire[];
  chat: ChatWire;
  tags?: Partial<ChatTags> | null;
  client_tickets?: ClientTicket[] | null;
  queue_position?: number | null;
}

export interface OutgoingMessage {
  content: string;
  sender: ChatPerson;
  clientMessageId: string;
}

export interface StartChatAnswer {
  success?: boolean;
  chat?: ChatWire;
  open_chats?: ChatWire[];
}

export interface ChatTemplate {
  id: number;
  shortcut: string;
  message: string;
  is_public: boolean;
}

export type TemplateFields = Omit<ChatTemplate, "id">;

export interface MemberCandidate {
  uuid: string;
  name?: string;
  email: string;
}

export type TagRequest = { type: "user"; uuid: string } | { type: "ticket"; id: number };
export interface TagAnswer {
  tag_type?: "user" | "ticket";
  tag?: { name?: string; uuid?: string; id?: number; summary?: string; link?: string | null };
}

const PAGE_SIZE = 20;
const SEARCH_SIZE = 10;

/** The chat console's back-end calls. */
export const chatApi = {
  listChats: async (tab: ChatTab, page: number, timeFilter: TimeFilter) =>
    (
      await apiClient.get<{ items: ChatWire[]; total_pages: number }>(tab === "my" ? "/chats/my-chats" : "/chats", {
        params: { page, page_size: PAGE_SIZE, time_filter: timeFilter },
      })
    ).data,
  getChat: async (id: number) => (await apiClient.get<ChatDetail>(`/chats/${id}`)).data,
  sendMessage: async (chatId: number, message: OutgoingMessage) =>
    (
      await apiClient.post<{ id?: string | number }>(`/chats/${chatId}/messages`, {
        content: message.content,
        message_type: "user",
        sender: { ...message.sender, type: "user" },
        client_message_id: message.clientMessageId,
      })
    ).data,
  markAsRead: async (chatId: number) => {
    await apiClient.post(`/chats/mark-as-read/${chatId}`);
  },
  startChat: async () => (await apiClient.post<StartChatAnswer>("/chats/new")).data,
  closeChat: async (chatId: number) => (await apiClient.patch<{ status?: string }>(`/chats/${chatId}/close`)).data,
  answerChat: async (chatId: number) => {
    await apiClient.patch(`/chats/${chatId}/answer`);
  },
  joinChat: async (chatId: number) => {
    await apiClient.patch(`/chats/${chatId}/join`);
  },
  inviteParticipant: async (chatId: number, userUuid: string) => {
    await apiClient.patch(`/chats/${chatId}/invite-participant`, { user_uuid: userUuid });
  },
  sendVerificationEmail: async (chatId: number) =>
    (await apiClient.post<{ success?: boolean; message?: string }>(`/chats/${chatId}/send-verification-email`)).data,
  addTag: async (chatId: number, tag: TagRequest) => (await apiClient.patch<TagAnswer>(`/chats/${chatId}/add-tag`, tag)).data,
  searchChatMembers: async (search: string) =>
    (await apiClient.get<{ items: MemberCandidate[] }>("/members/chat-members", { params: { search, page: 1, page_size: SEARCH_SIZE } }))
      .data.items ?? [],
  searchMembers: async (search: string) =>
    (await apiClient.get<{ items: MemberCandidate[] }>("/members", { params: { search, page: 1, page_size: SEARCH_SIZE } })).data.items ??
    [],
  searchTickets: async (search: string) =>
    (await apiClient.get<{ results: { id: number; summary: string }[] }>("/tickets", { params: search ? { search } : {} })).data.results ??
    [],
  findTemplates: async (shortcut: string) =>
    (await apiClient.get<ChatTemplate[]>("/chat-templates", { params: shortcut ? { shortcut } : {} })).data,
  getUserTemplates: async (userUuid: string) => (await apiClient.get<ChatTemplate[]>(`/chat-templates/user/${userUuid}`)).data,
  getPublicTemplates: async () => (await apiClient.get<ChatTemplate[]>("/chat-templates/public")).data,
  createTemplate: async (fields: TemplateFields) => (await apiClient.post<ChatTemplate>("/chat-templates/create", fields)).data,
  updateTemplate: async (id: number, fields: TemplateFields) => {
    await apiClient.patch(`/chat-templates/${id}/update`, fields);
  },
  deleteTemplate: async (id: number) => {
    await apiClient.delete(`/chat-templates/${id}/delete`);
  },
};
