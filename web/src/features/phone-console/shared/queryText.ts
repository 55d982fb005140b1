type Value = string | number | boolean | null | undefined;

/** "?k=v&..." of the entries that hold a value, in order; repeated keys allowed. "" when none. */
export function queryText(entries: [string, Value][]): string {
  const search = new URLSearchParams();
  for (const [key, value] of entries) if (value !== undefined && value !== null && value !== "") search.append(key, String(value));
  const text = search.toString();
  return text ? `?${text}` : "";
}

const PAGING_KEYS = new Set(["page", "page_size", "sort_by", "sort_order", "search"]);

/** Paging, sort and search entries, then the table's column filters under their own names. */
export function pagedEntries(
  paging: { page: number; pageSize: number; sortBy: string; sortOrder: string },
  search: string | undefined,
  filters: Record<string, unknown> = {},
): [string, Value][] {
  const rest = Object.entries(filters).filter(([key]) => !PAGING_KEYS.has(key)) as [string, string][];
  return [
    ["page", paging.page],
    ["page_size", paging.pageSize],
    ["sort_by", paging.sortBy],
    ["sort_order", paging.sortOrder],
    ["search", search],
    ...rest,
  ];
}
