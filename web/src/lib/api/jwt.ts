// Reads a JWT's payload without checking its signature (the back end does that).
export interface JwtPayload {
  exp?: number;
  imp?: boolean;
  [claim: string]: unknown;
}

export const EXPIRY_MARGIN_MS = 30_000;

export function decodeJwt(token: string | null | undefined): JwtPayload | null {
  if (!token) return null;
  const part = token.split(".")[1];
  if (!part) return null;
  try {
    const base64 = part.replace(/-/g, "+").replace(/_/g, "/");
    const bytes = Uint8Array.from(atob(base64.padEnd(Math.ceil(base64.length / 4) * 4, "=")), (c) => c.charCodeAt(0));
    const payload: unknown = JSON.parse(new TextDecoder().decode(bytes));
    return payload && typeof payload === "object" ? (payload as JwtPayload) : null;
  } catch {
    return null;
  }
}

/** Missing, unreadable, or expiring within 30 seconds counts as expired. */
export function isTokenExpired(token: string | null | undefined, now = Date.now()): boolean {
  const exp = decodeJwt(token)?.exp;
  if (typeof exp !== "number") return true;
  return exp * 1000 < now + EXPIRY_MARGIN_MS;
}
