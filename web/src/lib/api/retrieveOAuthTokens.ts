import type { AuthResponse } from "@/lib/session/types";
import apiClient from "./apiClient";

/** Tokens of a finished Microsoft sign-in, fetched by its session id. */
export async function retrieveOAuthTokens(sessionId: string): Promise<AuthResponse> {
  try {
    const { data } = await apiClient.get<AuthResponse>(`/retrieve-oauth-tokens/${encodeURIComponent(sessionId)}`);
    return data;
  } catch (error) {
    console.error("Failed to retrieve OAuth tokens:", error);
    throw error;
  }
}
