import type { QueryInput } from "@/features/members";

export interface ClientQueryOptions {
  listView: boolean;
  search: string;
  lastFilters: QueryInput;
  defaults: { page: number; page_size: number; sort_by: string; sort_order: string };
}

const PAGING = ["page", "page_size", "sort_by", "sort_order"] as const;
const FILTERS = ["name", "email", "company", "role"] as const;

function text(value: QueryInput[string]): string | undefined {
  const plain = value !== null && typeof value === "object" ? value.value : value;
  return plain === undefined || plain === null || plain === "" ? undefined : String(plain);
}

/** The query of GET /clients: paging, then the list search or the table's four filters and join dates. */
export function buildClientsQuery(request: QueryInput, options: ClientQueryOptions): Record<string, string> {
  const query: Record<string, string> = {};
  for (const key of PAGING) query[key] = text(request[key]) ?? String(options.defaults[key]);
  if (options.listView) {
    const search = text(options.search);
    if (search) query.search = search;
    return query;
  }
  const merged = { ...options.lastFilters, ...request };
  for (const key of FILTERS) {
    const value = text(key in request ? request[key] : merged[key]);
    if (value !== undefined) query[key] = value;
  }
  const after = text(merged.join_date_from);
  const before = text(merged.join_date_to);
  if (after) query.join_date_after = after;
  if (before) query.join_date_before = before;
  return query;
}
