import { isAxiosError } from "axios";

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
