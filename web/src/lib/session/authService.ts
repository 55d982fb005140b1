import { sessionStore } from "@/lib/session/sessionStore";
import apiClient from "@/lib/api/apiClient";
import { checkedReply } from "@/lib/api/checkReply";
import { authReply } from "./sessionReplies";
import { httpStatus } from "@/lib/api/conventions";
import { isTokenExpired } from "@/lib/api/jwt";
import { postRefresh } from "@/lib/session/refreshCall";
import { serviceGuard, type TokenPair } from "@/lib/api/serviceGuard";
import { getAccessToken, getRefreshToken, removeStoredTokens, storeAccessToken, storeRefreshToken } from "@/lib/session/tokenStorage";
import { readJson, storageKeys, writeJson } from "@/lib/storageKeys";
import { sleep } from "@/lib/utils";
import { hasPermission, logout, setAuthType, setCredentials } from "./authSlice";
import type { AuthResponse, User } from "./types";

const MAX_RETRY_DELAY_MS = 5_000;
export const retryDelay = (attempt: number) => Math.min(1000 * 2 ** attempt, MAX_RETRY_DELAY_MS);

class InvalidRefreshResponse extends Error {
  constructor() {
    super("Invalid token refresh response");
  }
}

function worthRetrying(error: unknown): boolean {
  if (error instanceof InvalidRefreshResponse) return true;
  const status = httpStatus(error);
  return status === undefined || status >= 500;
}

async function refreshWithRetries(retries: number): Promise<TokenPair> {
  const refresh = await getRefreshToken();
  if (!refresh) throw new Error("No refresh token");
  for (let attempt = 0; ; attempt++) {
    try {
      const data = await postRefresh(apiClient, refresh);
      if (!data.access) throw new InvalidRefreshResponse();
      if (data.refresh) await storeRefreshToken(data.refresh);
      sessionStore().dispatch(setAuthType("jwt"));
      sessionStore().dispatch(setCredentials({ accessToken: data.access }));
      await storeAccessToken(data.access);
      return { access: data.access, refresh: data.refresh };
    } catch (error) {
      if (attempt < retries && worthRetrying(error)) {
        await sleep(retryDelay(attempt));
        continue;
      }
      const status = httpStatus(error);
      if (status === 401 || status === 403) {
        await removeStoredTokens();
        sessionStore().dispatch(logout());
      }
      throw error;
    }
  }
}

export const authService = {
  async login(email: string, otp: string): Promise<AuthResponse> {
    const data = await checkedReply(authReply, apiClient.post("/verify-otp", { email, otp }));
    await authService.handleAuthResponse(data);
    return data;
  },

  async handleAuthResponse(body: AuthResponse): Promise<void> {
    if (body.access) sessionStore().dispatch(setAuthType("jwt"));
    const user: User | undefined = body.user ? { ...body.user, permissions: body.user.permissions ?? [] } : undefined;
    sessionStore().dispatch(setCredentials({ user, companies: [], accessToken: body.access }));
    if (body.refresh) await storeRefreshToken(body.refresh);
    if (body.access) await storeAccessToken(body.access);
    if (user) writeJson(storageKeys.user, user);
  },

  /** One shared refresh for concurrent callers; retries network and 5xx failures with back-off. */
  refreshToken(retries = 0): Promise<TokenPair> {
    if (serviceGuard.running && serviceGuard.promise) return serviceGuard.promise;
    return serviceGuard.run(() => refreshWithRetries(retries));
  },

  get isRefreshingToken(): boolean {
    return serviceGuard.running;
  },

  get refreshTokenPromise(): Promise<TokenPair> | null {
    return serviceGuard.promise;
  },

  /** Desktop host: makes the session active from stored tokens when it can. */
  async checkAndRestoreSession(): Promise<boolean> {
    const { auth } = sessionStore().getState();
    if (auth.isAuthenticated && auth.accessToken) return true;
    const [access, refresh] = await Promise.all([getAccessToken(), getRefreshToken()]);
    if (!refresh) return false;
    const user = readJson<User>(storageKeys.user);
    if (access && !isTokenExpired(access) && user) {
      sessionStore().dispatch(setAuthType("jwt"));
      sessionStore().dispatch(setCredentials({ user, companies: [], accessToken: access }));
      return true;
    }
    try {
      await authService.refreshToken(0);
      return true;
    } catch {
      return false;
    }
  },

  isAuthenticated: () => sessionStore().getState().auth.isAuthenticated,
  hasPermission: (permission: string) => hasPermission(sessionStore().getState(), permission),
};
