import { commands, isInsideHost } from "@/lib/host";
import { storageKeys } from "@/lib/storageKeys";

// Inside the desktop host impersonation tokens live in the credential store like the session's
// own tokens, mirrored here so the request step can test them without waiting; a browser keeps
// them in localStorage.
const SERVICE = "quorvelant";
const ACCESS_KEY = storageKeys.impersonationAccessToken;
const REFRESH_KEY = storageKeys.impersonationRefreshToken;

const held = { access: null as string | null, refresh: null as string | null };
let loaded: Promise<void> | null = null;

async function readStored(key: string): Promise<string | null> {
  try {
    return await commands.getToken({ service: SERVICE, key });
  } catch (error) {
    console.error(`Failed to read ${key} from the credential store:`, error);
    return null;
  }
}

/** Inside the host: reads the stored impersonation tokens once per page; a no-op in a browser. */
export function loadImpersonationTokens(): Promise<void> {
  if (!isInsideHost()) return Promise.resolve();
  loaded ??= Promise.all([readStored(ACCESS_KEY), readStored(REFRESH_KEY)]).then(([access, refresh]) => {
    held.access ??= access;
    held.refresh ??= refresh;
  });
  return loaded;
}

export function isImpersonating(): boolean {
  return Boolean(impersonationAccessToken());
}

export function impersonationAccessToken(): string | null {
  return isInsideHost() ? held.access : localStorage.getItem(ACCESS_KEY);
}

export function impersonationRefreshToken(): string | null {
  return isInsideHost() ? held.refresh : localStorage.getItem(REFRESH_KEY);
}

async function storeInHost(key: string, value: string): Promise<void> {
  try {
    await commands.storeToken({ service: SERVICE, key, value });
  } catch (error) {
    // The mirror keeps it for this page only; it never falls back to localStorage.
    console.error(`Failed to store ${key} in the credential store:`, error);
  }
}

export async function storeImpersonationTokens(access: string, refresh?: string | null): Promise<void> {
  if (!isInsideHost()) {
    localStorage.setItem(ACCESS_KEY, access);
    if (refresh) localStorage.setItem(REFRESH_KEY, refresh);
    return;
  }
  held.access = access;
  if (refresh) held.refresh = refresh;
  await Promise.all([storeInHost(ACCESS_KEY, access), refresh ? storeInHost(REFRESH_KEY, refresh) : null]);
}

/** Forgets both impersonation tokens wherever they are kept. */
export async function removeImpersonationTokens(): Promise<void> {
  localStorage.removeItem(ACCESS_KEY);
  localStorage.removeItem(REFRESH_KEY);
  if (!isInsideHost()) return;
  held.access = null;
  held.refresh = null;
  await Promise.all(
    [ACCESS_KEY, REFRESH_KEY].map((key) =>
      commands
        .deleteToken({ service: SERVICE, key })
        .catch((error) => console.error(`Failed to delete ${key} from the credential store:`, error)),
    ),
  );
}

/** Tests: forget the mirror so the next page reads the store again. */
export function forgetLoadedImpersonationTokens(): void {
  held.access = null;
  held.refresh = null;
  loaded = null;
}
