export { WebSocketProvider, useWebSocketContext } from "./WebSocketProvider";
export type * from "./types";
export { attentionNotifier } from "./attentionNotifier";
