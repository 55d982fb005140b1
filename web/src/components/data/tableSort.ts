import type { SortOrder } from "@/lib/api/conventions";

export interface SortState {
  sortBy: string;
  sortOrder: SortOrder;
}

/** Next sort after a click on `column`'s header. */
export function nextSort(current: SortState, column: string, defaults: SortState): SortState {
  if (current.sortBy === column && current.sortOrder === "desc") {
    return column === defaults.sortBy ? { sortBy: column, sortOrder: "asc" } : defaults;
  }
  if (current.sortBy === column && current.sortOrder === "asc") return { sortBy: column, sortOrder: "desc" };
  return { sortBy: column, sortOrder: "asc" };
}
