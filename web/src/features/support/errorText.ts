import { isAxiosError } from "axios";

/** The error reply's `message`, else its `detail`, else the given text. */
export function replyText(error: unknown, fallback: string): string {
  const data = isAxiosError<{ message?: string; detail?: string }>(error) ? error.response?.data : undefined;
  return data?.message || data?.detail || fallback;
}
