import { commands, isInsideHost } from "@/lib/host";
import { storageKeys } from "@/lib/storageKeys";

const SERVICE = "quorvelant";

type TokenKind = "refresh_token" | "access_token";
const browserKey: Record<TokenKind, string> = {
  refresh_token: storageKeys.refreshToken,
  access_token: storageKeys.accessToken,
};

// Inside the host a failing credential store must not push tokens into localStorage in clear
// text; they live here for the rest of the session instead.
const sessionOnly = new Map<TokenKind, string>();

async function storeToken(kind: TokenKind, value: string): Promise<void> {
  if (!isInsideHost()) {
    localStorage.setItem(browserKey[kind], value);
    return;
  }
  try {
    await commands.storeToken({ service: SERVICE, key: kind, value });
    sessionOnly.delete(kind);
  } catch (error) {
    console.error(`Failed to store ${kind} in the credential store; keeping it for this session only:`, error);
    sessionOnly.set(kind, value);
  }
}

async function getToken(kind: TokenKind): Promise<string | null> {
  if (!isInsideHost()) return localStorage.getItem(browserKey[kind]);
  const kept = sessionOnly.get(kind);
  if (kept !== undefined) return kept;
  try {
    return await commands.getToken({ service: SERVICE, key: kind });
  } catch (error) {
    console.error(`Failed to read ${kind} from the credential store:`, error);
    return localStorage.getItem(browserKey[kind]);
  }
}

async function removeToken(kind: TokenKind): Promise<void> {
  if (isInsideHost()) {
    sessionOnly.delete(kind);
    try {
      await commands.deleteToken({ service: SERVICE, key: kind });
    } catch (error) {
      console.error(`Failed to delete ${kind} from the credential store:`, error);
    }
  }
  localStorage.removeItem(browserKey[kind]);
}

export const storeRefreshToken = (token: string) => storeToken("refresh_token", token);
export const getRefreshToken = () => getToken("refresh_token");
export const removeRefreshToken = () => removeToken("refresh_token");
export const storeAccessToken = (token: string) => storeToken("access_token", token);
export const getAccessToken = () => getToken("access_token");
export const removeAccessToken = () => removeToken("access_token");

export async function removeStoredTokens(): Promise<void> {
  await Promise.all([removeRefreshToken(), removeAccessToken()]);
}

/** Forgets the session-only copies (tests, and a fresh start). */
export function forgetSessionOnlyTokens(): void {
  sessionOnly.clear();
}
