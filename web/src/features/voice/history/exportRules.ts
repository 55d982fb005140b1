import { isAxiosError } from "axios";
import { capitalised } from "../shared/formats";

export interface ExportFilters {
  search?: string;
  queue?: string;
  disposition?: string;
  agent?: string;
  from?: string;
  to?: string;
}

/** A "yyyy-MM-dd" day in the local date form. */
function localDay(day: string): string {
  const [year, month, date] = day.split("-").map(Number);
  return new Date(year, month - 1, date).toLocaleDateString();
}

/** The filters in words for the file's heading; undefined when none is set. */
export function filtersDescription(filters: ExportFilters): string | undefined {
  const parts: string[] = [];
  if (filters.search) parts.push(`Search: ${filters.search}`);
  if (filters.queue) parts.push(`Queue: ${filters.queue}`);
  if (filters.disposition) parts.push(`Disposition: ${capitalised(filters.disposition)}`);
  if (filters.agent) parts.push(`Agent: ${filters.agent}`);
  if (filters.from || filters.to) {
    parts.push(`Date Range: ${filters.from ? localDay(filters.from) : "Start"} – ${filters.to ? localDay(filters.to) : "Now"}`);
  }
  return parts.length > 0 ? parts.join(", ") : undefined;
}

export const exportFileName = (now: Date) => `call-records-${now.toISOString()}.csv`;

function readText(blob: Blob): Promise<string> {
  if (typeof blob.text === "function") return blob.text();
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () => resolve(String(reader.result));
    reader.onerror = () => reject(reader.error ?? new Error("unreadable"));
    reader.readAsText(blob);
  });
}

/** Why an export failed: the `error` of a JSON error file, else the error's own message. */
export async function exportFailureReason(error: unknown, fallback?: string): Promise<string> {
  const body: unknown = isAxiosError(error) ? error.response?.data : undefined;
  if (body instanceof Blob) {
    try {
      const parsed = JSON.parse(await readText(body)) as { error?: unknown };
      if (typeof parsed?.error === "string" && parsed.error) return parsed.error;
    } catch {
      // Not JSON: the message below says enough.
    }
  }
  const message = error instanceof Error ? error.message : "";
  return message || fallback || "";
}
