import { isAxiosError } from "axios";
import { httpStatus } from "./conventions";

export type ReplyTextKey = "detail" | "error" | "message";

const replyBody = (error: unknown): unknown => (isAxiosError(error) ? error.response?.data : undefined);

/** The text under the first of `keys` in a failed call's JSON reply that holds any. */
export function replyField(error: unknown, keys: ReplyTextKey[]): string | undefined {
  const body = replyBody(error);
  if (!body || typeof body !== "object") return undefined;
  const record = body as Record<string, unknown>;
  for (const key of keys) {
    const value = record[key];
    if (typeof value === "string" && value.trim()) return value;
  }
  return undefined;
}

/**
 * A failed call's reply as toast text: a text reply, else the first of `keys` that holds text, else the first of
 * an `errors` list, else the fall-back. Never an object, so nothing reads "[object Object]".
 */
export function replyText(error: unknown, fallback: string, keys: ReplyTextKey[] = ["detail", "error", "message"]): string {
  const body = replyBody(error);
  if (typeof body === "string") return body.trim() || fallback;
  const listed = body && typeof body === "object" ? (body as { errors?: unknown }).errors : undefined;
  const first = Array.isArray(listed) && typeof listed[0] === "string" ? listed[0] : undefined;
  return replyField(error, keys) ?? first ?? fallback;
}

/** A failed change's text where a server fault (500) gets the fixed text: else the reply's `message`, else the error's own. */
export function serverFaultText(error: unknown, fallback: string): string {
  if (httpStatus(error) === 500) return fallback;
  return replyField(error, ["message"]) || (error instanceof Error && error.message) || fallback;
}
