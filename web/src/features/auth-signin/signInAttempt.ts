// A Microsoft sign-in this app started. Returning links and success events are only taken while
// one is pending, so a link crafted by someone else cannot sign the user into another account.
const KEY = "microsoft_signin_pending_until";
export const SIGN_IN_ATTEMPT_MS = 600_000;

export function beginSignInAttempt(now = Date.now()): void {
  localStorage.setItem(KEY, String(now + SIGN_IN_ATTEMPT_MS));
}

export function endSignInAttempt(): void {
  localStorage.removeItem(KEY);
}

export function isSignInPending(now = Date.now()): boolean {
  const until = Number(localStorage.getItem(KEY));
  return Number.isFinite(until) && until > now;
}
