import { httpStatus } from "@/lib/api/conventions";
import { replyText } from "@/lib/api/replyText";

/** A refused template change (400) says why in the reply body; anything else gets the fixed text. */
export function templateFailureText(error: unknown, fallback: string): string {
  return httpStatus(error) === 400 ? replyText(error, fallback) : fallback;
}
