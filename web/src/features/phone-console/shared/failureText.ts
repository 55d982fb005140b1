import { isAxiosError } from "axios";

/** A failed call's text: a server fault gives the generic text, else the answer's `message`, else the error's. */
export function failureText(error: unknown, generic: string): string {
  if (isAxiosError(error)) {
    if (error.response?.status === 500) return generic;
    const message = (error.response?.data as { message?: unknown } | undefined)?.message;
    if (typeof message === "string" && message) return message;
  }
  return error instanceof Error && error.message ? error.message : generic;
}
