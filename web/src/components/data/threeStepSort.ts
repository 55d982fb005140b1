export interface ThreeStepSort {
  sortBy: string | null;
  sortOrder: "asc" | "desc";
}

/** Clicking a column: ascending, then descending, then no sort at all. */
export function nextThreeStepSort(current: ThreeStepSort, column: string): ThreeStepSort {
  if (current.sortBy !== column) return { sortBy: column, sortOrder: "asc" };
  if (current.sortOrder === "asc") return { sortBy: column, sortOrder: "desc" };
  return { sortBy: null, sortOrder: "asc" };
}
