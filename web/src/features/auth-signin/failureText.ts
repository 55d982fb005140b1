import { isAxiosError } from "axios";
import { isBadReply } from "@/lib/api/badReply";
import { isServerUnreachable, unreachableText } from "@/lib/api/serverUnreachable";

/** Status and message of a failed call: the answer's `message` for HTTP failures, else the error's own. */
export function failureOf(error: unknown): { status: number | undefined; message: string | undefined } {
  if (isAxiosError(error)) {
    const body = error.response?.data as { message?: unknown } | undefined;
    return { status: error.response?.status, message: typeof body?.message === "string" ? body.message : error.message };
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
