import type { AuthResponse } from "@/lib/session/types";
import { authReply } from "@/lib/session/sessionReplies";
import apiClient from "./apiClient";
import { checkedReply } from "./checkReply";

/** Tokens of a finished Microsoft sign-in, fetched by its session id. */
export async function retrieveOAuthTokens(sessionId: string): Promise<AuthResponse> {
  try {
    const data = await checkedReply(authReply, apiClient.get(`/retrieve-oauth-tokens/${encodeURIComponent(sessionId)}`));
    return data;
  } catch (error) {
    console.error("Failed to retrieve OAuth tokens:", error);
    throw error;
  }
}
