// localStorage keys shared by several parts of the app.
export const storageKeys = {
  user: "user",
  companies: "companies",
  authType: "authType",
  remoteAccess: "remoteAccess",
  isOfficeOpen: "isOfficeOpen",
  accessToken: "accessToken",
  refreshToken: "refreshToken",
  impersonationAccessToken: "impersonation_access_token",
  impersonationRefreshToken: "impersonation_refresh_token",
  impersonationStartPath: "impersonation_start_path",
  activeCallbacks: "activeCallbacks",
  updaterInitialCheckDone: "updater_initial_check_done",
  themePreference: "theme-preference",
} as const;

export function readJson<T>(key: string): T | null {
  const text = localStorage.getItem(key);
  if (text === null) return null;
  try {
    return JSON.parse(text) as T;
  } catch {
    return null;
  }
}

export function writeJson(key: string, value: unknown): void {
  localStorage.setItem(key, JSON.stringify(value));
}
