import type { Agent, ChatMessage, ChatRecord, TypingUser } from "./chatTypes";

export interface ChatPageState {
  chats: ChatRecord[];
  selectedId: number | null;
  messages: ChatMessage[];
  /** People typing, by chat id. */
  typing: Record<number, TypingUser[]>;
  queuePosition: number | null;
  agents: Agent[];
  page: number;
  totalPages: number;
  listLoading: boolean;
  appending: boolean;
  sendingVerification: boolean;
}

export const initialChatPageState = (): ChatPageState => ({
  chats: [],
  selectedId: null,
  messages: [],
  typing: {},
  queuePosition: null,
  agents: [],
  page: 1,
  totalPages: 1,
  listLoading: false,
  appending: false,
  sendingVerification: false,
});

type Change = Partial<ChatPageState> | ((state: ChatPageState) => Partial<ChatPageState>);

/**
 * The console's page state outside React, so that realtime handlers and late HTTP replies
 * always read the current list and selection rather than the ones they were created with.
 */
export class ChatPageStore {
  private state = initialChatPageState();
  private readonly listeners = new Set<() => void>();

  get = (): ChatPageState => this.state;

  subscribe = (listener: () => void) => {
    this.listeners.add(listener);
    return () => void this.listeners.delete(listener);
  };

  set = (change: Change) => {
    const patch = typeof change === "function" ? change(this.state) : change;
    this.state = { ...this.state, ...patch };
    this.listeners.forEach((listener) => listener());
  };

  chat = (id: number | null): ChatRecord | undefined => (id === null ? undefined : this.state.chats.find((chat) => chat.id === id));

  selectedChat = () => this.chat(this.state.selectedId);

  updateChat = (id: number, change: Partial<ChatRecord> | ((chat: ChatRecord) => Partial<ChatRecord>)) => {
    this.set((state) => ({
      chats: state.chats.map((chat) => (chat.id === id ? { ...chat, ...(typeof change === "function" ? change(chat) : change) } : chat)),
    }));
  };

  setTyping = (chatId: number, users: TypingUser[]) => this.set((state) => ({ typing: { ...state.typing, [chatId]: users } }));
}
