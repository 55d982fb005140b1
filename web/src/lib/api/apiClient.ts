import axios, { AxiosHeaders, type AxiosError, type InternalAxiosRequestConfig } from "axios";
import { sessionStore } from "@/lib/session/sessionStore";
import { logout, setCredentials } from "@/lib/session/authSlice";
import { isInsideHost } from "@/lib/host";
import { goToSignIn, pageNavigation } from "@/lib/navigation";
import { apiUrl } from "./apiUrl";
import { csrfToken, UNSAFE_METHODS } from "./csrf";
import { impersonationAccessToken, isImpersonating, loadImpersonationTokens, removeImpersonationTokens } from "./impersonation";
import { isTokenExpired } from "./jwt";
import { isRefreshCall } from "@/lib/session/refreshCall";
import { clientGuard, clientRefresh, impersonationGuard, impersonationRefresh, signOutToLogin } from "@/lib/session/sessionRefresh";
import { getAccessToken, removeAccessToken } from "@/lib/session/tokenStorage";
import { serviceGuard } from "./serviceGuard";
import { isWebPageReply, logWebPageReply, webPageFailure } from "./webPageReply";

declare module "axios" {
  interface AxiosRequestConfig {
    /**
     * The caller reads every failed answer itself: no refresh, re-send or sign-out follows it. For pages whose link
     * carries its own credential, where a 401 or 403 speaks about the link, not the session.
     */
    ownsFailures?: boolean;
  }
}

type RetriableConfig = InternalAxiosRequestConfig & { _retried?: boolean };

/** The one HTTP client of the app. Only operation objects call it. */
const apiClient = axios.create({
  baseURL: `${apiUrl}/api`,
  withCredentials: true,
  headers: { "X-Client-App": isInsideHost() ? "desktop" : "web" },
});

const bearer = (token: string) => `Bearer ${token}`;

async function takeAccessToken(): Promise<string | null> {
  const held = sessionStore().getState().auth.accessToken;
  if (held) return held;
  const stored = await getAccessToken();
  if (!stored) return null;
  if (isTokenExpired(stored)) {
    await removeAccessToken();
    return null;
  }
  sessionStore().dispatch(setCredentials({ accessToken: stored }));
  return stored;
}

async function prepareImpersonated(config: InternalAxiosRequestConfig, refreshCall: boolean) {
  if (!refreshCall) await impersonationGuard.settled();
  config.headers.set("X-Auth-Type", "jwt");
  if (!refreshCall && !impersonationGuard.running && isTokenExpired(impersonationAccessToken())) {
    await impersonationGuard.run(() => impersonationRefresh(apiClient, "request"));
  }
  const token = impersonationAccessToken();
  if (token) config.headers.set("Authorization", bearer(token));
}

async function prepareJwt(config: InternalAxiosRequestConfig) {
  await serviceGuard.settled();
  await clientGuard.settled();
  const token = await takeAccessToken();
  if (token && isTokenExpired(token)) await clientGuard.join(() => clientRefresh(apiClient, "request"));
  const current = sessionStore().getState().auth.accessToken;
  if (current) config.headers.set("Authorization", bearer(current));
}

apiClient.interceptors.request.use(async (config) => {
  config.headers = AxiosHeaders.from(config.headers);
  const { authType } = sessionStore().getState().auth;
  const refreshCall = isRefreshCall(config.url);
  config.headers.set("X-Auth-Type", authType);
  await loadImpersonationTokens();
  if (isImpersonating()) {
    await prepareImpersonated(config, refreshCall);
    return config;
  }
  if (authType === "jwt" && !refreshCall) await prepareJwt(config);
  if (authType === "session" && UNSAFE_METHODS.includes((config.method ?? "get").toLowerCase())) {
    const csrf = csrfToken();
    if (csrf) config.headers.set("X-CSRFToken", csrf);
  }
  return config;
});

function resend(config: RetriableConfig, token: string | null) {
  config._retried = true;
  if (token) config.headers.set("Authorization", bearer(token));
  return apiClient(config);
}

async function onRefreshCallFailed(status: number | undefined) {
  if (status !== 401) return;
  if (isImpersonating()) {
    await removeImpersonationTokens();
    pageNavigation.load("/dashboard");
    return;
  }
  await signOutToLogin();
}

async function onImpersonated401(error: AxiosError, config: RetriableConfig) {
  if (impersonationGuard.running) {
    await impersonationGuard.settled();
    const token = impersonationAccessToken();
    if (!token) throw error;
    return resend(config, token);
  }
  config._retried = true;
  const token = await impersonationGuard.run(() => impersonationRefresh(apiClient, "response"));
  return resend(config, token);
}

async function onJwt401(error: AxiosError, config: RetriableConfig) {
  if (clientGuard.running && clientGuard.promise) {
    try {
      await clientGuard.promise;
    } catch {
      throw error;
    }
    const token = sessionStore().getState().auth.accessToken;
    // Marked as re-sent too, so a second 401 signs out instead of looping.
    if (!token || config._retried) throw error;
    return resend(config, token);
  }
  if (config._retried) {
    await signOutToLogin();
    throw error;
  }
  config._retried = true;
  const token = await clientGuard.run(() => clientRefresh(apiClient, "response"));
  return resend(config, token);
}

apiClient.interceptors.response.use(
  (response) => {
    if (isWebPageReply(response)) throw webPageFailure(response);
    return response;
  },
  async (error: AxiosError) => {
    const config = error.config as RetriableConfig | undefined;
    if (!config) throw error;
    if (error.response && isWebPageReply(error.response)) {
      logWebPageReply(error.response);
      // The status still counts; the page's markup is no message for anyone.
      error.response.data = undefined;
    }
    if (config.ownsFailures) throw error;
    const status = error.response?.status;
    if (isRefreshCall(config.url)) {
      await onRefreshCallFailed(status);
      throw error;
    }
    if (isImpersonating()) {
      if (status === 401 && !config._retried) return onImpersonated401(error, config);
      throw error;
    }
    const { authType } = sessionStore().getState().auth;
    if (authType === "jwt" && status === 401) return onJwt401(error, config);
    if (authType === "session" && status === 403 && !config._retried) {
      config._retried = true;
      const csrf = csrfToken();
      if (csrf) {
        config.headers.set("X-CSRFToken", csrf);
        return apiClient(config);
      }
      sessionStore().dispatch(logout());
      goToSignIn();
      throw new Error("CSRF token not found");
    }
    throw error;
  },
);

export default apiClient;
