import type { SortOrder } from "@/lib/api/conventions";

/** Sorts rows in the page by a text field; rows whose values are not text keep their order. */
export function sortRows<T extends object>(rows: T[], sortBy: string | undefined, order: SortOrder): T[] {
  if (!sortBy) return rows;
  const value = (row: T) => (row as Record<string, unknown>)[sortBy];
  if (!rows.every((row) => typeof value(row) === "string")) return rows;
  const sign = order === "desc" ? -1 : 1;
  return [...rows].sort((a, b) => sign * String(value(a)).localeCompare(String(value(b))));
}
