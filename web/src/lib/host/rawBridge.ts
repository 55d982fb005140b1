// The object the desktop host injects before any page script runs. Only this module reads it.
export interface RawBridgeEvent {
  event: string;
  payload: unknown;
}

export interface RawBridge {
  invoke(cmd: string, args?: Record<string, unknown>): Promise<unknown>;
  listen(event: string, handler: (event: RawBridgeEvent) => void): () => void;
  readonly windowLabel: string;
  readonly platform: string;
}

declare global {
  interface Window {
    __QUORVELANT__?: RawBridge;
  }
}

export function getRawBridge(): RawBridge | undefined {
  return typeof window === "undefined" ? undefined : window.__QUORVELANT__;
}
