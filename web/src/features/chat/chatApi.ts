import apiClient from "@/lib/api/apiClient";
import { checkedReply } from "@/lib/api/checkReply";
import {
  chatDetailReply,
  chatListReply,
  closeChatReply,
  memberCandidatesReply,
  sentMessageReply,
  startChatReply,
  tagReply,
  templateReply,
  templatesReply,
  ticketSearchReply,
  verificationReply,
} from "./chatReplies";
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
  listChats: (tab: ChatTab, page: number, timeFilter: TimeFilter): Promise<{ items: ChatWire[]; total_pages: number }> =>
    checkedReply(
      chatListReply,
      apiClient.get(tab === "my" ? "/chats/my-chats" : "/chats", { params: { page, page_size: PAGE_SIZE, time_filter: timeFilter } }),
    ),
  getChat: (id: number): Promise<ChatDetail> => checkedReply(chatDetailReply, apiClient.get(`/chats/${id}`)),
  sendMessage: (chatId: number, message: OutgoingMessage): Promise<{ id?: string | number }> =>
    checkedReply(
      sentMessageReply,
      apiClient.post(`/chats/${chatId}/messages`, {
        content: message.content,
        message_type: "user",
        sender: { ...message.sender, type: "user" },
        client_message_id: message.clientMessageId,
      }),
    ),
  markAsRead: async (chatId: number) => {
    await apiClient.post(`/chats/mark-as-read/${chatId}`);
  },
  startChat: (): Promise<StartChatAnswer> => checkedReply(startChatReply, apiClient.post("/chats/new")),
  closeChat: (chatId: number): Promise<{ status?: string }> => checkedReply(closeChatReply, apiClient.patch(`/chats/${chatId}/close`)),
  answerChat: async (chatId: number) => {
    await apiClient.patch(`/chats/${chatId}/answer`);
  },
  joinChat: async (chatId: number) => {
    await apiClient.patch(`/chats/${chatId}/join`);
  },
  inviteParticipant: async (chatId: number, userUuid: string) => {
    await apiClient.patch(`/chats/${chatId}/invite-participant`, { user_uuid: userUuid });
  },
  sendVerificationEmail: (chatId: number) => checkedReply(verificationReply, apiClient.post(`/chats/${chatId}/send-verification-email`)),
  addTag: (chatId: number, tag: TagRequest): Promise<TagAnswer> => checkedReply(tagReply, apiClient.patch(`/chats/${chatId}/add-tag`, tag)),
  searchChatMembers: async (search: string): Promise<MemberCandidate[]> =>
    (
      await checkedReply(
        memberCandidatesReply,
        apiClient.get("/members/chat-members", { params: { search, page: 1, page_size: SEARCH_SIZE } }),
      )
    ).items,
  searchMembers: async (search: string): Promise<MemberCandidate[]> =>
    (await checkedReply(memberCandidatesReply, apiClient.get("/members", { params: { search, page: 1, page_size: SEARCH_SIZE } }))).items,
  searchTickets: async (search: string) =>
    (await checkedReply(ticketSearchReply, apiClient.get("/tickets", { params: search ? { search } : {} }))).results,
  findTemplates: (shortcut: string): Promise<ChatTemplate[]> =>
    checkedReply(templatesReply, apiClient.get("/chat-templates", { params: shortcut ? { shortcut } : {} })),
  getUserTemplates: (userUuid: string): Promise<ChatTemplate[]> =>
    checkedReply(templatesReply, apiClient.get(`/chat-templates/user/${userUuid}`)),
  getPublicTemplates: (): Promise<ChatTemplate[]> => checkedReply(templatesReply, apiClient.get("/chat-templates/public")),
  createTemplate: (fields: TemplateFields): Promise<ChatTemplate> =>
    checkedReply(templateReply, apiClient.post("/chat-templates/create", fields)),
  updateTemplate: async (id: number, fields: TemplateFields) => {
    await apiClient.patch(`/chat-templates/${id}/update`, fields);
  },
  deleteTemplate: async (id: number) => {
    await apiClient.delete(`/chat-templates/${id}/delete`);
  },
};
