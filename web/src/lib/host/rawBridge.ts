// The object the desktop host injects before any page script runs. Only this module reads it.
export interface RawBridgeEvent {
  event: string;
  payload: unknown;
  /** The window the event came from or concerns, set by the host; absent for its own events. */
  windowLabel?: string;
  /** The origin of the page that emitted the event, set by the host; absent for its own events. */
  origin?: string;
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
