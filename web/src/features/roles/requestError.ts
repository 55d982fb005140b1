import { errorText } from "@/lib/api/conventions";

/** The answer's `message`, else the fall-back. */
export const messageOr = (error: unknown, fallback: string) => errorText(error, fallback, ["message"]);
