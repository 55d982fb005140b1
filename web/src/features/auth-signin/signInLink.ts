export const SIGN_IN_LINK_PREFIX = "quorvelant-app://auth/callback";
export const APP_LINK_PATH = "/open/auth/callback";

/** A returning sign-in link: the app scheme's callback or the mobile app link. */
export const isSignInLink = (text: string) => text.startsWith(SIGN_IN_LINK_PREFIX) || text.includes(APP_LINK_PATH);

/** The mobile services' looser test. */
export const looksLikeSignInLink = (text: string) => text.includes("auth/callback") && text.includes("session_id=");

/** The link's `session_id`; null when absent; throws when the link does not parse. */
export function sessionIdOf(link: string): string | null {
  const id = new URL(link).searchParams.get("session_id");
  return id ? id : null;
}

/** The link text of a "deep-link" payload or an "app-deep-link" detail. */
export function linkText(value: unknown): string | null {
  if (typeof value === "string") return value;
  if (value && typeof value === "object" && typeof (value as { url?: unknown }).url === "string") return (value as { url: string }).url;
  return null;
}
