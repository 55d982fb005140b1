import apiClient from "./apiClient";

/** The impersonation token as the shared client's default bearer, or none. */
export function setImpersonationBearer(token: string | null): void {
  if (token) apiClient.defaults.headers.common.Authorization = `Bearer ${token}`;
  else delete apiClient.defaults.headers.common.Authorization;
}
