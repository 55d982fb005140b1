import apiClient from "@/lib/api/apiClient";
import { checkedReply } from "@/lib/api/checkReply";
import { authReply } from "@/lib/session/sessionReplies";
import type { AuthResponse } from "@/lib/session/types";

/** Sign-in calls made outside the shared session flow. */
export const oauthApi = {
  /** Exchanges a one-time Microsoft sign-in session id for the token pair. */
  async retrieveOAuthTokens(sessionId: string): Promise<AuthResponse> {
    try {
      return await checkedReply(authReply, apiClient.get(`/retrieve-oauth-tokens/${encodeURIComponent(sessionId)}`));
    } catch (error) {
      console.error("Failed to retrieve OAuth tokens:", error);
      throw error;
    }
  },
};
