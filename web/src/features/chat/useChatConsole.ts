import { useCallback, useEffect, useLayoutEffect, useRef, useState, useSyncExternalStore } from "react";
import { useNavigate } from "@tanstack/react-router";
import { useAppDispatch } from "@/lib/store";
import { useWebSocketContext, attentionNotifier } from "@/features/realtime";
import { useSessionSelector } from "@/lib/session/sessionStore";
import { hasRole } from "@/lib/session/types";
import { answerChat, joinChat } from "./chatActions";
import { ChatConsoleController, layoutFor, type LiveInputs } from "./chatConsoleController";
import { handleChatRealtime } from "./chatRealtime";
import type { ChatTab } from "./chatTypes";
import { readTimeFilter, storeTimeFilter, type TimeFilter } from "./timeFilter";
import { useSuspensionWatch } from "./useSuspensionWatch";

export const CUSTOMER_ROLES = ["CLIENT", "CLIENT_ADMIN", "GUEST"] as const;

export interface ChatConsoleOptions {
  /** The chat named by the address. */
  chatId?: number;
  tab?: ChatTab;
  availableWidth: number;
  popup: boolean;
}

/** The console's page state and its wiring to the address, the channel and the back end. */
export function useChatConsole({ chatId, tab: addressTab, availableWidth, popup }: ChatConsoleOptions) {
  const [controller] = useState(() => new ChatConsoleController());
  const { store } = controller;
  const state = useSyncExternalStore(store.subscribe, store.get);
  const dispatch = useAppDispatch();
  const navigate = useNavigate();
  const user = useSessionSelector((auth) => auth.user);
  const customer = hasRole(user?.role, CUSTOMER_ROLES);
  const { addMessageListener, send, isConnected, connectionId, joinChat: join, leaveChat: leave } = useWebSocketContext();
  const [tab, setTab] = useState<ChatTab>(popup ? "all" : (addressTab ?? "all"));
  const [timeFilter, setTimeFilter] = useState<TimeFilter>(readTimeFilter);
  const layout = layoutFor(availableWidth);
  const composerRef = useRef<HTMLTextAreaElement | null>(null);

  const writeAddress = useCallback(
    (id?: number, toTab?: ChatTab) => {
      if (popup) {
        if (id !== undefined) void navigate({ to: "/chat-popup", search: { chatId: id }, replace: true } as never);
        return;
      }
      const search = { ...(id !== undefined ? { chatId: id } : {}), ...(toTab ? { tab: toTab } : {}) };
      void navigate({ to: "/dashboard/chat", search, replace: true } as never);
    },
    [navigate, popup],
  );

  const live: LiveInputs = {
    user,
    customer,
    tab,
    timeFilter,
    layout,
    send,
    isConnected,
    joinChat: join,
    leaveChat: leave,
    writeAddress,
    focusComposer: (afterMs) => setTimeout(() => composerRef.current?.focus(), afterMs),
    dispatch,
  };
  // Before any effect of this render runs, so the actions never see an older render's inputs.
  useLayoutEffect(() => controller.setInputs(live));

  // The address's chat selects it when the page opens and whenever it changes.
  useEffect(() => {
    if (chatId !== undefined) controller.select(chatId);
  }, [controller, chatId]);

  // Start: customers load their chats; staff also the agents and their queue sign-ins.
  useEffect(() => {
    void controller.loadList({ initial: true, addressChat: controller.store.get().selectedId !== null });
    if (controller.live.customer) return;
    void controller.loadAgents();
    void controller.loadQueueStatus();
  }, [controller]);

  const selectedId = state.selectedId;
  useEffect(() => {
    if (selectedId === null || !isConnected) return;
    const joinTimer = setTimeout(() => {
      if (controller.store.get().selectedId === selectedId) controller.live.joinChat(selectedId);
    }, 1000);
    void controller.loadChat(selectedId);
    return () => {
      clearTimeout(joinTimer);
      controller.live.leaveChat(selectedId);
      controller.store.set({ queuePosition: null });
      controller.typing.stop();
      controller.store.setTyping(selectedId, []);
    };
  }, [controller, selectedId, isConnected]);

  // Every (re)connection: staff follow the recent chats; the shown chat is read again.
  useEffect(() => {
    if (!isConnected) return;
    if (!controller.live.customer) controller.sendFrame({ type: "subscribe_recent_chats" });
  }, [controller, isConnected, connectionId]);
  const firstConnection = useRef<number | null>(null);
  useEffect(() => {
    if (!isConnected) return;
    if (firstConnection.current === null) {
      firstConnection.current = connectionId;
      return;
    }
    const selected = controller.store.get().selectedId;
    if (selected !== null) void controller.loadChat(selected, true);
  }, [controller, isConnected, connectionId]);
  useEffect(
    () => () => {
      if (!controller.live.customer) controller.sendFrame({ type: "unsubscribe_recent_chats" });
    },
    [controller],
  );

  useEffect(() => {
    const context = {
      store: controller.store,
      get me() {
        return { uuid: controller.live.user?.uuid, email: controller.live.user?.email };
      },
      get staff() {
        return !controller.live.customer;
      },
      tab: controller.listTab,
      dispatch: controller.live.dispatch,
      markRead: (id: number) => controller.markRead(id),
      select: (id: number) => controller.pick(id),
      answer: (id: number) => void answerChat(controller, id),
      join: (id: number) => void joinChat(controller, id),
      attention: (text: string) => void attentionNotifier(text),
    };
    return addMessageListener((message) => {
      try {
        handleChatRealtime(message, context);
      } catch (error) {
        console.error("Error handling WebSocket message:", error);
      }
    });
  }, [controller, addMessageListener]);

  useSuspensionWatch(useCallback(() => controller.refreshAfterSuspension(), [controller]));

  const changeTab = (next: ChatTab) => {
    setTab(next);
    controller.deselect();
    controller.patchInputs({ tab: next });
    void controller.loadList();
  };
  const changeTimeFilter = (next: TimeFilter) => {
    storeTimeFilter(next);
    setTimeFilter(next);
    controller.patchInputs({ timeFilter: next });
    void controller.loadList();
  };

  return { controller, state, user, customer, tab, timeFilter, layout, isConnected, composerRef, changeTab, changeTimeFilter };
}

export type ChatConsoleModel = ReturnType<typeof useChatConsole>;
