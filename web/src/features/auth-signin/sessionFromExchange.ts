import { store } from "@/lib/store";
import { accountApi } from "@/features/auth";
import { setAuthType, setCredentials } from "@/lib/session/authSlice";
import type { AuthResponse, User } from "@/lib/session/types";
import { storeAccessToken, storeRefreshToken } from "@/lib/session/tokenStorage";
import { storageKeys, writeJson } from "@/lib/storageKeys";
import { sleep } from "@/lib/utils";

/** Takes the session an exchange answered: tokens into storage, user into the store. */
export async function applyExchangeAnswer(answer: AuthResponse): Promise<void> {
  if (answer.access) store.dispatch(setAuthType("jwt"));
  if (answer.refresh) await storeRefreshToken(answer.refresh);
  if (answer.access) {
    await storeAccessToken(answer.access);
    store.dispatch(setCredentials({ accessToken: answer.access }));
  }
  if (answer.user) {
    store.dispatch(setCredentials({ user: answer.user, companies: answer.companies }));
    writeJson(storageKeys.user, answer.user);
  }
}

/** GET /me after a sign-in; answers the user, or null when it failed (logged). */
export async function loadSignedInUser(): Promise<User | null> {
  try {
    const me = await accountApi.getMe();
    store.dispatch(setCredentials({ user: me.user, companies: me.companies }));
    writeJson(storageKeys.user, me.user);
    return me.user;
  } catch (error) {
    console.error("Failed to load the signed-in user:", error);
    return null;
  }
}

/** The settle step after a link exchange: 250 ms, the access token again, 100 ms, then GET /me. */
export async function settleAndLoadUser(access: string | undefined): Promise<User | null> {
  await sleep(250);
  if (access) store.dispatch(setCredentials({ accessToken: access }));
  await sleep(100);
  return loadSignedInUser();
}
