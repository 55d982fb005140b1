import { createListenerMiddleware } from "@reduxjs/toolkit";
import { logout, setCredentials } from "@/lib/session/authSlice";
import { removeImpersonationTokens } from "@/lib/session/impersonation";
import { removeAccessToken, removeRefreshToken } from "@/lib/session/tokenStorage";
import { storageKeys, writeJson } from "@/lib/storageKeys";

// Keeps the localStorage copies of the session in step with the auth slice.
export const sessionListener = createListenerMiddleware();

sessionListener.startListening({
  actionCreator: setCredentials,
  effect: (action) => {
    if (action.payload.user) writeJson(storageKeys.user, action.payload.user);
  },
});

const SIGNED_OUT_KEYS = [
  storageKeys.user,
  storageKeys.companies,
  storageKeys.authType,
  storageKeys.remoteAccess,
  storageKeys.isOfficeOpen,
  storageKeys.activeCallbacks,
  storageKeys.accessToken,
  storageKeys.refreshToken,
];

sessionListener.startListening({
  actionCreator: logout,
  effect: () => {
    for (const key of SIGNED_OUT_KEYS) localStorage.removeItem(key);
    void removeImpersonationTokens();
    removeRefreshToken().catch((error) => console.error("Failed to remove refresh token:", error));
    removeAccessToken().catch((error) => console.error("Failed to remove access token:", error));
  },
});

export const SIGNED_OUT_STORAGE_KEYS: readonly string[] = SIGNED_OUT_KEYS;
