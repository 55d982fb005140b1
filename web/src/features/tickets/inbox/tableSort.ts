import type { InboxSearch } from "./inboxAddress";

/** Unsorted column → ascending → descending → back to the default order (keys removed). */
export function nextTableSort(search: InboxSearch, key: string): Pick<InboxSearch, "sort_by" | "sort_order"> {
  if (search.sort_by !== key) return { sort_by: key, sort_order: "asc" };
  if (search.sort_order === "asc") return { sort_by: key, sort_order: "desc" };
  return { sort_by: undefined, sort_order: undefined };
}

/** Columns the table's own width leaves room for. */
export function hiddenColumns(width: number): Set<string> {
  const hidden = new Set<string>();
  if (width < 1000) hidden.add("created");
  if (width < 900) hidden.add("status");
  if (width < 800) hidden.add("id");
  return hidden;
}
