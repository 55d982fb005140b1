import { isAxiosError } from "axios";
import { httpStatus } from "@/lib/api/conventions";

/**
 * The toast for a phone-queue change that threw: a server fault (500) gets the fixed text, else the
 * reply's `message`, else the error's own message, else the fixed text.
 */
export function phoneSignInError(error: unknown, fallback: string): string {
  if (httpStatus(error) === 500) return fallback;
  const reply: unknown = isAxiosError(error) ? error.response?.data : undefined;
  const message = reply && typeof reply === "object" ? (reply as { message?: unknown }).message : undefined;
  if (typeof message === "string" && message) return message;
  if (error instanceof Error && error.message) return error.message;
  return fallback;
}
