import { getRawBridge, type RawBridgeEvent } from "./rawBridge";
import { HostError, invoke } from "./invoke";

/** windowLabel and origin are set by the host: the window, and the page's origin for a page's own event. */
export type HostEvent<T> = { event: string; payload: T; windowLabel?: string; origin?: string };
export type UnlistenFn = () => void;

/** Listens to a host or page event; the host checks the permission before the handler is registered. */
export async function listen<T>(event: string, handler: (event: HostEvent<T>) => void): Promise<UnlistenFn> {
  const bridge = getRawBridge();
  if (!bridge) throw new HostError(`Not inside the desktop host: listen ${event}`);
  await invoke("plugin:event|listen", { event });
  const unlisten = bridge.listen(event, (raw: RawBridgeEvent) => handler(raw as HostEvent<T>));
  return () => {
    unlisten();
    invoke("plugin:event|unlisten", { event }).catch((error) => console.error("Failed to stop listening:", error));
  };
}

/** Emits an event to every window. */
export function emit(event: string, payload?: unknown): Promise<void> {
  return invoke("plugin:event|emit", { event, payload: payload ?? null });
}

/** Emits an event to the window with the given label. */
export function emitTo(target: string, event: string, payload?: unknown): Promise<void> {
  return invoke("plugin:event|emit_to", { target, event, payload: payload ?? null });
}
