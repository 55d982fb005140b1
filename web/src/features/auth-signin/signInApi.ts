import apiClient from "@/lib/api/apiClient";
import { checkedReply } from "@/lib/api/checkReply";
import { optionalFlag, optionalText, record } from "@/lib/api/replyShapes";
import { ServerUnreachableError } from "@/lib/api/serverUnreachable";
import { logWebPageReply, webPageFailure } from "@/lib/api/webPageReply";
import { authReply } from "@/lib/session/sessionReplies";
import { apiUrl } from "@/lib/api/apiUrl";

export interface PlainAnswer {
  status: number;
  message?: string;
}

export interface RegistrationValues {
  firstName: string;
  lastName: string;
  email: string;
  confirmEmail: string;
}

// These two go out with the page's own fetch: they must not carry a stale session.
async function postJson(path: string, body: unknown): Promise<PlainAnswer> {
  let response: Response;
  try {
    response = await fetch(`${apiUrl}/api${path}`, {
      method: "POST",
      headers: { "Content-Type": "application/json" },
      body: JSON.stringify(body),
    });
  } catch (error) {
    // fetch's own texts ("Load failed", "Failed to fetch") tell the user nothing.
    throw new ServerUnreachableError(error);
  }
  const reply = { config: { method: "post", url: path }, status: response.status };
  if ((response.headers.get("content-type") ?? "").includes("text/html")) {
    if (response.ok) throw webPageFailure(reply);
    logWebPageReply(reply);
    return { status: response.status };
  }
  let message: string | undefined;
  try {
    const data = (await response.json()) as { message?: unknown };
    if (typeof data?.message === "string") message = data.message;
  } catch {
    // an answer without a JSON body
  }
  return { status: response.status, message };
}

const guestVerificationReply = record({ success: optionalFlag, message: optionalText });

/** Calls of the public sign-in, registration and guest verification pages. */
export const signInApi = {
  requestOtp: (email: string) => postJson("/request-otp", { email }),
  register: (values: RegistrationValues) => postJson("/register", values),
  verifyRegistration: async (values: RegistrationValues & { otp: string; session_based: boolean }) =>
    checkedReply(authReply, apiClient.post("/verify-registration", values)),
  verifyGuest: async (token: string) =>
    checkedReply(guestVerificationReply, apiClient.get(`/chats/verify-guest/${encodeURIComponent(token)}`)),
};
