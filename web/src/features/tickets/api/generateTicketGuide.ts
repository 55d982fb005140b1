import apiClient from "@/lib/api/apiClient";
import { apiUrl } from "@/lib/api/apiUrl";
import { csrfToken } from "@/lib/api/csrf";
import { sessionStore } from "@/lib/session/sessionStore";
import { clientGuard, clientRefresh } from "@/lib/api/sessionRefresh";
import { GuideLineReader } from "./guideLineReader";
import type { TicketGuideEvent } from "./ticketTypes";

function guideHeaders(): Record<string, string> {
  const { authType, accessToken } = sessionStore().getState().auth;
  const headers: Record<string, string> = {
    "Content-Type": "application/json",
    Accept: "text/event-stream",
    "X-Auth-Type": authType,
    "Cache-Control": "no-cache",
    "Accept-Encoding": "identity",
  };
  if (authType === "jwt" && accessToken) headers.Authorization = `Bearer ${accessToken}`;
  const csrf = authType === "session" ? csrfToken() : null;
  if (csrf) headers["X-CSRFToken"] = csrf;
  return headers;
}

const send = (description: string) =>
  fetch(`${apiUrl}/api/support/guide`, {
    method: "POST",
    headers: guideHeaders(),
    body: JSON.stringify({ description }),
    credentials: "include",
    cache: "no-store",
    mode: "cors",
  });

/** Joins the client's one shared refresh, so a rotated refresh token is stored once and never raced. */
async function refreshForGuide(): Promise<void> {
  const token = await clientGuard.join(() => clientRefresh(apiClient, "request"));
  if (!token) throw new Error("No refresh token available");
}

/** The support guide, read as it streams in. */
export async function* generateTicketGuide(description: string): AsyncGenerator<TicketGuideEvent> {
  const tokenMode = sessionStore().getState().auth.authType === "jwt";
  if (tokenMode) await clientGuard.settled();
  let response = await send(description);
  if (response.status === 401 && tokenMode) {
    await refreshForGuide();
    response = await send(description);
  }
  if (!response.ok) throw new Error(`HTTP error! status: ${response.status}`);
  const reader = response.body?.getReader();
  if (!reader) throw new Error("No reader available");
  const decoder = new TextDecoder();
  const lines = new GuideLineReader();
  try {
    while (!lines.done) {
      const { value, done } = await reader.read();
      if (done) {
        yield* lines.finish();
        break;
      }
      yield* lines.push(decoder.decode(value, { stream: true }));
    }
  } finally {
    await reader.cancel().catch(() => undefined);
  }
}
