import { isAxiosError } from "axios";
import { isBadReply } from "./badReply";

// Shapes the back end answers with, shared by every operation object.
export type SortOrder = "asc" | "desc";

export interface PageQuery {
  page: number;
  page_size: number;
  sort_by?: string;
  sort_order?: SortOrder;
  search?: string;
  [filter: string]: string | number | undefined;
}

export interface PagedList<T> {
  items: T[];
  total: number;
  page: number;
  total_pages: number;
}

/** Lists relayed from the PSA. */
export interface PsaList<T> {
  count: number;
  next: string | null;
  previous: string | null;
  results: T[];
}

export interface SuccessMessage {
  success: boolean;
  message: string;
}

export type ErrorTextKey = "detail" | "error" | "message";

/** HTTP status of a failed call, or undefined when no answer came. */
export function httpStatus(error: unknown): number | undefined {
  return isAxiosError(error) ? error.response?.status : undefined;
}

/**
 * The text a failed call carries under the first of `keys` present in its JSON body
 * (or the first of an `errors` list), else the caller's fall-back.
 */
export function errorText(error: unknown, fallback: string, keys: ErrorTextKey[] = ["detail", "error", "message"]): string {
  const body: unknown = isAxiosError(error) ? error.response?.data : undefined;
  if (body && typeof body === "object") {
    const record = body as Record<string, unknown>;
    for (const key of keys) {
      if (typeof record[key] === "string" && record[key]) return record[key] as string;
    }
    if (Array.isArray(record.errors) && typeof record.errors[0] === "string") return record.errors[0];
  }
  return fallback;
}

/** Message of any thrown value, for logs and store errors; an unusable reply gives the fall-back. */
export function messageOf(error: unknown, fallback: string): string {
  if (isBadReply(error)) return fallback;
  if (error instanceof Error && error.message) return error.message;
  return typeof error === "string" && error ? error : fallback;
}
