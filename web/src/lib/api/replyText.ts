import { isAxiosError } from "axios";

/**
 * A failed call's reply body as toast text: a text body, else its `detail`, `error` or `message`,
 * else the fall-back. Never an object, so nothing reads "[object Object]".
 */
export function replyText(error: unknown, fallback: string): string {
  const body: unknown = isAxiosError(error) ? error.response?.data : undefined;
  if (typeof body === "string") return body.trim() || fallback;
  if (body && typeof body === "object") {
    const record = body as Record<string, unknown>;
    for (const key of ["detail", "error", "message"]) {
      const value = record[key];
      if (typeof value === "string" && value.trim()) return value;
    }
  }
  return fallback;
}
