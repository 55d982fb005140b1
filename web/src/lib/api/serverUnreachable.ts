import { isAxiosError } from "axios";
import { apiUrl } from "./apiUrl";

/** A request that got no answer at all: the server is down, offline, or at another address. */
export class ServerUnreachableError extends Error {
  constructor(cause: unknown) {
    super(`The server could not be reached at ${apiUrl}.`, { cause });
    this.name = "ServerUnreachableError";
  }
}

/** Whether `error` is a request that got no answer (fetch's own failure, or axios's network error). */
export function isServerUnreachable(error: unknown): boolean {
  if (error instanceof ServerUnreachableError) return true;
  return isAxiosError(error) && !error.response && error.code === "ERR_NETWORK";
}

/** A call's failure text, saying that the server could not be reached and where it was looked for. */
export const unreachableText = (failure: string) => `${failure}: the server could not be reached at ${apiUrl}.`;
