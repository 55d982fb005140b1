import type { AxiosInstance } from "axios";
import { sessionStore } from "@/lib/session/sessionStore";
import { logout, setCredentials } from "@/lib/session/authSlice";
import { goToSignIn, pageNavigation } from "@/lib/navigation";
import { decodeJwt } from "@/lib/api/jwt";
import { RefreshGuard } from "@/lib/session/refreshGuard";
import { postRefresh, StatusError } from "./refreshCall";
import { impersonationRefreshToken, removeImpersonationTokens, storeImpersonationTokens } from "@/lib/session/impersonation";
import { getRefreshToken, removeStoredTokens, storeAccessToken, storeRefreshToken } from "@/lib/session/tokenStorage";

// Refreshes the request and response steps of apiClient start. The service refresh of
// authService has its own guard.
export const clientGuard = new RefreshGuard<string | null>();
export const impersonationGuard = new RefreshGuard<string | null>();

export type RefreshForm = "request" | "response";

export async function signOutToLogin(): Promise<void> {
  await removeStoredTokens();
  sessionStore().dispatch(logout());
  goToSignIn();
}

/** Client refresh: no retries. The request form answers null when no refresh token is kept. */
export async function clientRefresh(client: AxiosInstance, form: RefreshForm): Promise<string | null> {
  const refresh = await getRefreshToken();
  if (!refresh) {
    if (form === "request") return null;
    await signOutToLogin();
    throw new StatusError("No refresh token", 401);
  }
  // A 401 of the refresh call signs out in the response step; other failures (network, 5xx,
  // 403) keep the tokens for a later try.
  const data = await postRefresh(client, refresh);
  if (!data.access) throw new Error("Invalid response from token refresh");
  sessionStore().dispatch(setCredentials({ accessToken: data.access }));
  await storeAccessToken(data.access);
  if (data.refresh) await storeRefreshToken(data.refresh);
  return data.access;
}

/** Impersonation refresh; any failure ends impersonation and returns to the user's own session. */
export async function impersonationRefresh(client: AxiosInstance, form: RefreshForm): Promise<string | null> {
  const refresh = impersonationRefreshToken();
  if (!refresh) {
    if (form === "request") return null;
    await endImpersonation();
    throw new Error("No impersonation refresh token");
  }
  try {
    const data = await postRefresh(client, refresh);
    if (!data.access) throw new Error("Invalid response from impersonation token refresh");
    if (decodeJwt(data.access)?.imp !== true) throw new Error("New token is not an impersonation token");
    await storeImpersonationTokens(data.access, data.refresh);
    return data.access;
  } catch (error) {
    await endImpersonation();
    if (form === "response") throw error;
    return null;
  }
}

async function endImpersonation(): Promise<void> {
  await removeImpersonationTokens();
  pageNavigation.load("/dashboard");
}
