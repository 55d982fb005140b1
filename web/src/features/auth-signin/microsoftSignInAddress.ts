import { apiUrl } from "@/lib/api/apiUrl";

export type SignInState = "desktop-jwt" | "android-jwt" | "ios-jwt";

export const microsoftSignInAddress = (authType: string, state: SignInState) =>
  `${apiUrl}/api/microsoft-login?auth_type=${encodeURIComponent(authType)}&state=${state}`;

/** "cancelled" anywhere in a failure means the user stopped it. */
export function asCancellation(error: unknown): Error {
  const message = error instanceof Error ? error.message : String(error);
  return new Error(message.includes("cancelled") ? "Authentication cancelled by user" : message);
}
