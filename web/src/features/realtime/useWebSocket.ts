import { useEffect, useMemo, useRef, useSyncExternalStore } from "react";
import { store } from "@/lib/store";
import { useAppDispatch, useAppSelector } from "@/lib/store";
import { attentionNotifier } from "./attentionNotifier";
import type { ChatNavigate } from "./chatRequestActions";
import { handleRealtimeMessage } from "./messageHandlers";
import { RealtimeConnection } from "./RealtimeConnection";
import { realtimeApi } from "./realtimeApi";
import { READY_STATE, type ChatId, type ConnectionError, type ReadyState, type RealtimeMessage } from "./types";

export interface WebSocketValue {
  joinChat: (chatId: ChatId) => void;
  leaveChat: (chatId: ChatId) => void;
  socket: WebSocket | null;
  /** Every incoming message, parsed once for all listeners; answers the removal. */
  addMessageListener: (listener: (message: RealtimeMessage) => void) => () => void;
  /** Sends a message while the channel is open; answers whether it went. */
  send: (message: Record<string, unknown>) => boolean;
  isConnected: boolean;
  connectionId: number;
  connectionError: ConnectionError | null;
  readyState: ReadyState;
}

const currentSession = () => {
  const { isAuthenticated, user } = store.getState().auth;
  return { authenticated: isAuthenticated, uuid: typeof user?.uuid === "string" ? user.uuid : undefined };
};

/** The page's realtime connection, (re)started whenever the signed-in state or user changes. */
export function useWebSocket(address: string, navigate: ChatNavigate): WebSocketValue {
  const dispatch = useAppDispatch();
  const isAuthenticated = useAppSelector((state) => state.auth.isAuthenticated);
  const uuid = useAppSelector((state) => state.auth.user?.uuid);
  const navigateRef = useRef(navigate);
  navigateRef.current = navigate;

  const connection = useMemo(
    () =>
      new RealtimeConnection({
        address,
        fetchToken: realtimeApi.getWebSocketToken,
        session: currentSession,
        onMessage: (message) =>
          handleRealtimeMessage(message, {
            myUuid: currentSession().uuid,
            pathname: window.location.pathname,
            dispatch,
            navigate: (options) => navigateRef.current(options),
            attention: (text) => void attentionNotifier(text),
          }),
      }),
    [address, dispatch],
  );

  useEffect(() => {
    connection.mount();
    return () => connection.dispose();
  }, [connection]);
  useEffect(() => connection.restart(), [connection, isAuthenticated, uuid]);

  const snapshot = useSyncExternalStore(connection.subscribe, () => connection.snapshot);
  return {
    joinChat: connection.joinChat,
    leaveChat: connection.leaveChat,
    addMessageListener: connection.addMessageListener,
    send: connection.send,
    socket: snapshot.socket,
    isConnected: snapshot.readyState === READY_STATE.open,
    connectionId: snapshot.connectionId,
    connectionError: snapshot.connectionError,
    readyState: snapshot.readyState,
  };
}
