const base64url = (text: string) => btoa(text).replace(/\+/g, "-").replace(/\//g, "_").replace(/=+$/, "");

/** An unsigned JWT whose payload the client can read. */
export function makeJwt(claims: Record<string, unknown>): string {
  return [base64url(JSON.stringify({ alg: "HS256", typ: "JWT" })), base64url(JSON.stringify(claims)), "signature"].join(".");
}

/** A token expiring `seconds` from now. */
export const tokenExpiringIn = (seconds: number, extra: Record<string, unknown> = {}) =>
  makeJwt({ exp: Math.floor(Date.now() / 1000) + seconds, ...extra });
