import { storageKeys } from "@/lib/storageKeys";

export function isImpersonating(): boolean {
  return Boolean(localStorage.getItem(storageKeys.impersonationAccessToken));
}

export function impersonationAccessToken(): string | null {
  return localStorage.getItem(storageKeys.impersonationAccessToken);
}

export function removeImpersonationTokens(): void {
  localStorage.removeItem(storageKeys.impersonationAccessToken);
  localStorage.removeItem(storageKeys.impersonationRefreshToken);
}
