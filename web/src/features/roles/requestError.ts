import { replyText } from "@/lib/api/replyText";

/** The answer's `message`, else the fall-back. */
export const messageOr = (error: unknown, fallback: string) => replyText(error, fallback, ["message"]);
