import { createContext, useContext, type ReactNode } from "react";
import { pageNavigation } from "@/lib/navigation";
import { configuredChannelAddress } from "./channelAddress";
import type { ChatNavigate } from "./chatRequestActions";
import { READY_STATE } from "./types";
import { useWebSocket, type WebSocketValue } from "./useWebSocket";

const WebSocketContext = createContext<WebSocketValue | null>(null);

function fallbackValue(error: unknown): WebSocketValue {
  const inert = () => console.error("WebSocket hook failed");
  const detail = error instanceof Error ? error.message : String(error);
  return {
    joinChat: inert,
    leaveChat: inert,
    socket: null,
    addMessageListener: () => () => undefined,
    send: () => false,
    isConnected: false,
    connectionId: 0,
    connectionError: { message: "WebSocket hook critical error: " + detail },
    readyState: READY_STATE.closed,
  };
}

const loadPage: ChatNavigate = ({ to, search }) => {
  const query = new URLSearchParams(Object.entries(search ?? {}).map(([key, value]) => [key, String(value)])).toString();
  pageNavigation.load(query ? `${to}?${query}` : to);
};

function useChannel(navigate: ChatNavigate): WebSocketValue {
  try {
    return useWebSocket(configuredChannelAddress(), navigate);
  } catch (error) {
    // A broken channel must not take the page down; it answers as closed instead.
    return fallbackValue(error);
  }
}

/** Owns the page's realtime channel and hands it to everything below. */
export function WebSocketProvider({ children, navigate = loadPage }: { children: ReactNode; navigate?: ChatNavigate }) {
  const value = useChannel(navigate);
  return <WebSocketContext.Provider value={value}>{children}</WebSocketContext.Provider>;
}

export function useWebSocketContext(): WebSocketValue {
  const value = useContext(WebSocketContext);
  if (!value) throw new Error("useWebSocketContext must be used within a WebSocketProvider");
  return value;
}
