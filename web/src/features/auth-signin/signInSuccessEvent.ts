import type { HostEvent } from "@/lib/host";

export const AUTH_WINDOW_LABEL = "microsoft-auth";

/**
 * The session id a sign-in success event announces, or null. The host stamps every page event
 * with its window and its page's origin; any https page reached in the sign-in window may emit,
 * so only the back end's own pages there are believed.
 */
export function sessionIdFromSuccessEvent(event: HostEvent<unknown>, backendOrigin: string): string | null {
  if (event.windowLabel !== AUTH_WINDOW_LABEL || event.origin !== backendOrigin) return null;
  const id = (event.payload as { sessionId?: unknown } | null)?.sessionId;
  return typeof id === "string" && id !== "" ? id : null;
}
