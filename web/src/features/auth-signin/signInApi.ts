import apiClient from "@/lib/api/apiClient";
import { apiUrl } from "@/lib/api/apiUrl";
import type { AuthResponse } from "@/lib/session/types";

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
  const response = await fetch(`${apiUrl}/api${path}`, {
    method: "POST",
    headers: { "Content-Type": "application/json" },
    body: JSON.stringify(body),
  });
  let message: string | undefined;
  try {
    const data = (await response.json()) as { message?: unknown };
    if (typeof data?.message === "string") message = data.message;
  } catch {
    // an answer without a JSON body
  }
  return { status: response.status, message };
}

/** Calls of the public sign-in, registration and guest verification pages. */
export const signInApi = {
  requestOtp: (email: string) => postJson("/request-otp", { email }),
  register: (values: RegistrationValues) => postJson("/register", values),
  verifyRegistration: async (values: RegistrationValues & { otp: string; session_based: boolean }) =>
    (await apiClient.post<AuthResponse>("/verify-registration", values)).data,
  verifyGuest: async (token: string) =>
    (await apiClient.get<{ success?: boolean; message?: string }>(`/chats/verify-guest/${encodeURIComponent(token)}`)).data,
};
