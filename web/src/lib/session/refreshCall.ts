import type { AxiosInstance } from "axios";
import type { AuthResponse } from "@/lib/session/types";
import { callName, parseReply } from "@/lib/api/checkReply";
import { refreshReply } from "./sessionReplies";

export const REFRESH_PATH = "/v1/token/refresh";

export const isRefreshCall = (url: string | undefined) => (url ?? "").includes(REFRESH_PATH);

export async function postRefresh(client: AxiosInstance, refresh: string): Promise<AuthResponse> {
  const response = await client.post(REFRESH_PATH, { refresh }, { withCredentials: true });
  return parseReply(callName(response), refreshReply, response.data);
}

/** An error whose HTTP status the response step and callers test like an answer's. */
export class StatusError extends Error {
  constructor(
    message: string,
    readonly status: number,
  ) {
    super(message);
    this.name = "StatusError";
  }
}
