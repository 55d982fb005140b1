import { isAxiosError } from "axios";
import { messageOf } from "@/lib/api/conventions";
import { replyText } from "@/lib/api/replyText";

/** A failed change's toast: what the reply says when there is one, else the error's own message, else the fixed text. */
export function failureText(error: unknown, fallback: string): string {
  if (isAxiosError(error) && error.response) return replyText(error, fallback);
  return messageOf(error, fallback);
}
