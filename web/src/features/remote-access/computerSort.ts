import type { SortOrder } from "./types";

export interface ComputerSort {
  sortBy: string | null;
  sortOrder: SortOrder;
}

/** Ascending, then descending, then no sort at all. */
export function nextComputerSort(current: ComputerSort, column: string): ComputerSort {
  if (current.sortBy !== column) return { sortBy: column, sortOrder: "asc" };
  if (current.sortOrder === "asc") return { sortBy: column, sortOrder: "desc" };
  return { sortBy: null, sortOrder: "asc" };
}
