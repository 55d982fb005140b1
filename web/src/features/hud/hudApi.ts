import apiClient from "@/lib/api/apiClient";
import { checkedReply } from "@/lib/api/checkReply";
import { presenceSnapshotReply } from "./hudReplies";

const PHOTO_TIMEOUT_MS = 3000;

/** The wallboard's own back-end calls (supervision, end and transfer go through voiceApi). */
export const hudApi = {
  getPresenceSnapshot: (): Promise<Record<string, unknown>> =>
    checkedReply(presenceSnapshotReply, apiClient.get("/presence-test/get-presence-from-cache")),

  /** Answers the HTTP status instead of failing on it; network failures and the time limit still reject. */
  getProfilePhoto: (userKey: string, signal: AbortSignal) =>
    apiClient
      .get<Blob>(`/profile-photo?user_id=${encodeURIComponent(userKey)}`, {
        responseType: "blob",
        timeout: PHOTO_TIMEOUT_MS,
        signal,
        validateStatus: () => true,
      })
      .then((reply) => ({ status: reply.status, blob: reply.data })),

  getCallerNameAudio: (audioId: string, signal: AbortSignal) =>
    apiClient
      .get<Blob>(`/callback-recordings/${encodeURIComponent(audioId)}/caller-name`, { responseType: "blob", signal })
      .then((reply) => reply.data),

  answerChat: (chatId: string | number) => apiClient.patch(`/chats/${encodeURIComponent(String(chatId))}/answer`).then(() => undefined),
};

export type HudApi = typeof hudApi;

/** The agent lookup query for a presence key; the key is encoded so it stays one value. */
export const teamsIdQuery = (presenceKey: string) => `?teams_id=${encodeURIComponent(presenceKey)}`;
