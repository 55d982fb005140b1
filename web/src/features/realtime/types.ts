/** A realtime message: a JSON object keyed by `type`; other keys depend on the type. */
export type RealtimeMessage = { type: string } & Record<string, unknown>;

export type ChatId = string | number;

export interface ConnectionError {
  message: string;
  event?: Event;
}

// The socket's own ready-state numbers.
export const READY_STATE = { connecting: 0, open: 1, closing: 2, closed: 3 } as const;
export type ReadyState = (typeof READY_STATE)[keyof typeof READY_STATE];

export interface ConnectionSnapshot {
  socket: WebSocket | null;
  readyState: ReadyState;
  connectionId: number;
  connectionError: ConnectionError | null;
}
