import { isAxiosError } from "axios";
import { isBadReply } from "@/lib/api/badReply";
import { replyField } from "@/lib/api/replyText";
import { isServerUnreachable, unreachableText } from "@/lib/api/serverUnreachable";

/** Status and message of a failed call: the answer's `message` for HTTP failures, else the error's own. */
export function failureOf(error: unknown): { status: number | undefined; message: string | undefined } {
  if (isAxiosError(error)) {
    return { status: error.response?.status, message: replyField(error, ["message"]) ?? error.message };
  }
  const status = (error as { status?: unknown } | null)?.status;
  return {
    status: typeof status === "number" ? status : undefined,
    message: error instanceof Error ? error.message : typeof error === "string" ? error : undefined,
  };
}

/** The e-mail step's text for a failed send: the answer's or error's message, else "Failed to send OTP". */
export function sendFailureText(error: unknown, message: string | undefined): string {
  if (isServerUnreachable(error)) return unreachableText("Failed to send OTP");
  if (isBadReply(error)) return "Failed to send OTP";
  return message || "Failed to send OTP";
}

/** The code step's text for a failed check. */
export function verifyFailureText(error: unknown, message: string | undefined): string {
  if (message === "Invalid or expired OTP") return message;
  if (typeof error === "string") return error;
  return isServerUnreachable(error) ? unreachableText("OTP verification failed") : "OTP verification failed";
}
