import { toast } from "sonner";
import type { AppDispatch } from "@/lib/store";
import { chatQueueApi } from "@/features/chat-queues";
import { setChatQueueStatus, setChatQueues } from "@/lib/session/authSlice";
import type { User } from "@/lib/session/types";
import { chatApi } from "./chatApi";
import { ChatPageStore } from "./chatPageStore";
import { mergeChatDetail, replaceList, toChatRecord } from "./chatRecord";
import type { Agent, ChatTab } from "./chatTypes";
import { confirmSent, markFailed, toChatMessage } from "./messageRules";
import type { TimeFilter } from "./timeFilter";
import { TypingAnnouncer } from "./typingAnnouncer";
import { senderName, typingName } from "./typingText";

export type ChatLayout = "condensed" | "medium" | "full";

export const layoutFor = (width: number): ChatLayout => (width < 700 ? "condensed" : width < 1050 ? "medium" : "full");

/** What the console reads from React at the moment it acts. */
export interface LiveInputs {
  user: User | null;
  customer: boolean;
  tab: ChatTab;
  timeFilter: TimeFilter;
  layout: ChatLayout;
  /** Sends a frame while the channel is open. */
  send: (frame: Record<string, unknown>) => boolean;
  isConnected: boolean;
  joinChat: (chatId: number) => void;
  leaveChat: (chatId: number) => void;
  /** Rewrites the address; no chat id means "nothing selected", no tab means the bare page. */
  writeAddress: (chatId?: number, tab?: ChatTab) => void;
  focusComposer: (afterMs: number) => void;
  dispatch: AppDispatch;
}

export interface ListLoad {
  page?: number;
  append?: boolean;
  initial?: boolean;
  refresh?: boolean;
  /** The address named a chat when the page opened. */
  addressChat?: boolean;
}

/**
 * The console's actions. Everything reads `live` and the page store when it runs, so a late reply or a
 * realtime message always sees the current tab, selection and list.
 */
export class ChatConsoleController {
  readonly store = new ChatPageStore();
  live!: LiveInputs;
  private listRequest = 0;
  readonly typing = new TypingAnnouncer({ send: (type, chatId) => this.sendTyping(type, chatId) }, () => !this.live.customer);

  setInputs(live: LiveInputs): void {
    this.live = live;
  }

  /** A change made in an event handler, seen before the next render delivers it. */
  patchInputs(change: Partial<LiveInputs>): void {
    this.live = { ...this.live, ...change };
  }

  /** The tab the list loads from; customers always see their own chats. */
  listTab = (): ChatTab => (this.live.customer ? "my" : this.live.tab);

  sendFrame(frame: Record<string, unknown>): void {
    this.live.send(frame);
  }

  private sendTyping(type: "typing_start" | "typing_stop", chatId: number): void {
    const user = this.live.user;
    this.sendFrame({ type, chat_id: chatId, user_name: typingName(user, this.live.customer), user_email: user?.email ?? "" });
  }

  async loadList({ page = 1, append = false, initial = false, refresh = false, addressChat = false }: ListLoad = {}): Promise<void> {
    const { store } = this;
    const request = ++this.listRequest;
    const tab = this.listTab();
    store.set(append ? { appending: true } : { listLoading: true });
    try {
      const answer = await chatApi.listChats(tab, page, this.live.timeFilter);
      if (request !== this.listRequest) return;
      const loaded = (answer.items ?? []).map(toChatRecord);
      store.set((state) => ({
        chats: append
          ? [...state.chats, ...loaded.filter((chat) => !state.chats.some((known) => known.id === chat.id))]
          : replaceList(state.chats, loaded),
        page,
        totalPages: answer.total_pages ?? 1,
      }));
      if (append || refresh) return;
      if (initial) {
        if (loaded.length === 0 && !addressChat) {
          this.deselect();
          this.live.writeAddress(undefined, this.live.tab);
        }
        return;
      }
      const first = loaded[0];
      if (first && this.live.layout !== "condensed") {
        this.select(first.id);
        this.live.writeAddress(first.id, this.live.tab);
      } else {
        this.deselect();
        this.live.writeAddress(undefined, this.live.tab);
      }
    } catch (error) {
      console.error("Error fetching chat data:", error);
      if (request !== this.listRequest || refresh) return;
      this.deselect();
      this.live.writeAddress();
    } finally {
      if (request === this.listRequest) store.set({ listLoading: false, appending: false });
    }
  }

  loadNextPage(): void {
    const { listLoading, appending, page, totalPages } = this.store.get();
    if (listLoading || appending || page >= totalPages) return;
    void this.loadList({ page: page + 1, append: true });
  }

  select(chatId: number): void {
    if (this.store.get().selectedId === chatId) return;
    this.store.set({ selectedId: chatId, messages: [], queuePosition: null });
  }

  deselect(): void {
    if (this.store.get().selectedId !== null) this.store.set({ selectedId: null, messages: [], queuePosition: null });
  }

  /** A click in the list. */
  pick(chatId: number): void {
    this.select(chatId);
    this.live.writeAddress(chatId);
    this.live.focusComposer(100);
  }

  /** GET /chats/{id}: the messages and the chat's fields. */
  async loadChat(chatId: number, refreshing = false): Promise<void> {
    const { store } = this;
    try {
      const detail = await chatApi.getChat(chatId);
      if (store.get().selectedId !== chatId) return;
      store.set((state) => ({
        messages: (detail.messages ?? []).map(toChatMessage),
        queuePosition: detail.queue_position ?? null,
        chats: state.chats.map((chat) =>
          chat.id === chatId ? mergeChatDetail(chat, detail.chat ?? {}, detail.tags, detail.client_tickets) : chat,
        ),
      }));
    } catch (error) {
      if (refreshing) {
        console.error("Error refreshing chat data:", error);
        return;
      }
      console.error("Error fetching chat data:", error);
      if (store.get().selectedId !== chatId) return;
      this.deselect();
      this.live.writeAddress();
    }
  }

  async loadAgents(): Promise<void> {
    try {
      const { agents = [] } = await chatQueueApi.getChatQueueAgents();
      const list: Agent[] = agents.map((agent) => ({ ...agent, queues: agent.queues ?? [] }));
      this.store.set({ agents: list });
      const own = list.find((agent) => agent.uuid === this.live.user?.uuid);
      if (own) this.live.dispatch(setChatQueueStatus(own.status === "online"));
    } catch (error) {
      console.error("Error fetching agents:", error);
    }
  }

  async loadQueueStatus(): Promise<void> {
    try {
      const { queues = [] } = await chatQueueApi.getMyQueueStatus(String(this.live.user?.uuid ?? ""));
      this.live.dispatch(setChatQueues(queues.map(({ queue_id, queue_name, is_signed_in }) => ({ queue_id, queue_name, is_signed_in }))));
    } catch (error) {
      console.error("Error fetching chat queue status:", error);
      this.live.dispatch(setChatQueues([]));
    }
  }

  markRead(chatId: number): void {
    chatApi
      .markAsRead(chatId)
      .then(() => this.store.updateChat(chatId, { unread_count: 0 }))
      .catch((error) => console.error("Failed to mark chat as read", error));
  }

  /** Sends the composer's text; answers whether the box may be emptied. */
  send(text: string): boolean {
    const chatId = this.store.get().selectedId;
    if (text.trim() === "" || chatId === null) return false;
    if (!this.live.isConnected) {
      toast.error("Cannot send message", {
        description: "You are currently disconnected. Please wait for the connection to be reestablished.",
        duration: 5000,
      });
      return false;
    }
    const user = this.live.user;
    const clientMessageId = `temp-${Date.now()}`;
    const sender = { name: senderName(user), email: user?.email ?? "", uuid: user?.uuid, type: "user" };
    this.store.set((state) => ({
      messages: [
        ...state.messages,
        { id: clientMessageId, clientMessageId, text, message_type: "user", sender, timestamp: new Date(), optimistic: true },
      ],
    }));
    this.typing.stop();
    chatApi
      .sendMessage(chatId, { content: text, sender, clientMessageId })
      .then((reply) => {
        if (reply?.id !== undefined) this.store.set((state) => ({ messages: confirmSent(state.messages, clientMessageId, reply.id!) }));
      })
      .catch((error) => {
        console.error("Error sending message:", error);
        this.store.set((state) => ({ messages: markFailed(state.messages, clientMessageId) }));
        toast.error("Failed to send message. Please try again.");
      });
    return true;
  }

  /** After the page was suspended in the background. */
  refreshAfterSuspension(): void {
    void this.loadList({ refresh: true });
    const selected = this.store.get().selectedId;
    if (selected !== null) void this.loadChat(selected, true);
    if (!this.live.customer) void this.loadAgents();
  }
}
