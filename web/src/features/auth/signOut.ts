import { store } from "@/lib/store";
import { removeStoredTokens } from "@/lib/session/tokenStorage";
import { pageNavigation } from "@/lib/navigation";
import { readJson, storageKeys } from "@/lib/storageKeys";
import { accountApi } from "./accountApi";
import { logout } from "@/lib/session/authSlice";
import type { User } from "@/lib/session/types";

export function cachedPhoneKey(user: Pick<User, "uuid" | "id"> | null): string | null {
  const id = user?.uuid ?? user?.id;
  return id === undefined || id === null ? null : `cachedPhoneNumber_${id}`;
}

/** Ends the local session whatever the back end answers, then loads the sign-in page. */
export async function signOut({ keepCachedPhone = false }: { keepCachedPhone?: boolean } = {}): Promise<void> {
  try {
    await accountApi.logout();
  } catch (error) {
    console.error("Logout failed:", error);
  }
  if (!keepCachedPhone) {
    const key = cachedPhoneKey(readJson<User>(storageKeys.user));
    if (key) localStorage.removeItem(key);
  }
  await endLocalSession();
}

/** Clears the session and its tokens and goes to "/login" 50 ms later. */
export async function endLocalSession(): Promise<void> {
  store.dispatch(logout());
  await removeStoredTokens().catch((error) => console.error("Failed to remove stored tokens:", error));
  setTimeout(() => pageNavigation.load("/login"), 50);
}
