import { store } from "@/lib/store";
import { logout, setAuthType, setCredentials } from "@/lib/session/authSlice";
import type { AuthType, User } from "@/lib/session/types";

/** Puts the shared store back to signed out with the given auth type. */
export function resetSession(authType: AuthType): void {
  store.dispatch(logout());
  store.dispatch(setAuthType(authType));
}

export function signIn(user: User, accessToken?: string): void {
  store.dispatch(setCredentials({ user, accessToken }));
}
