import type { AxiosInstance } from "axios";
import type { AuthResponse } from "@/lib/session/types";

export const REFRESH_PATH = "/v1/token/refresh";

export const isRefreshCall = (url: string | undefined) => (url ?? "").includes(REFRESH_PATH);

export async function postRefresh(client: AxiosInstance, refresh: string): Promise<AuthResponse> {
  const { data } = await client.post<AuthResponse>(REFRESH_PATH, { refresh }, { withCredentials: true });
  return data ?? {};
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
