import type { PagedList } from "@/lib/api/conventions";

export type Request = Record<string, unknown>;

export interface ListState {
  page: number;
  pageSize: number;
  sortBy: string;
  sortOrder: "asc" | "desc";
  /** The filter values the table last reported. */
  filters: Record<string, string>;
  /** The narrow layout's debounced search text; null in the table layout. */
  narrowSearch: string | null;
}

const COLUMN_FILTERS = ["name", "identifier", "phone_number", "city", "state_identifier"];
const OWN_KEYS = new Set(["page", "page_size", "sort_by", "sort_order", "search", "created"]);

const text = (value: unknown) => (value === undefined || value === null ? "" : typeof value === "object" ? "" : String(value));
const isOwnKey = (key: string) => OWN_KEYS.has(key) || key.startsWith("created_") || COLUMN_FILTERS.includes(key);

/** The query of GET /companies; the creation range never goes to the back end. */
export function companyListQuery(request: Request, state: ListState): Record<string, string | number> {
  const query: Record<string, string | number> = {
    page: Number(request.page ?? state.page),
    page_size: Number(request.page_size ?? state.pageSize),
  };
  const search = text(request.search) || (state.narrowSearch ?? "");
  if (search) query.search = search;
  query.sort_by = text(request.sort_by) || state.sortBy;
  query.sort_order = text(request.sort_order) || state.sortOrder;
  for (const key of COLUMN_FILTERS) {
    const value = key in request ? text(request[key]) : (state.filters[key] ?? "");
    if (value) query[key] = value;
  }
  for (const [key, value] of [...Object.entries(state.filters), ...Object.entries(request)]) {
    if (!isOwnKey(key) && text(value)) query[key] = text(value);
  }
  return query;
}

export interface CreationRange {
  from?: string;
  to?: string;
}

/** The creation range a request carries, as "yyyy-MM-dd" texts; null without one. */
export function creationRange(request: Request): CreationRange | null {
  const nested = request.created && typeof request.created === "object" ? (request.created as Record<string, unknown>) : {};
  const from = text(request.created_from) || text(nested.from);
  const to = text(request.created_to) || text(nested.to);
  return from || to ? { from: from || undefined, to: to || undefined } : null;
}

const DAY = 86_400_000;
const midnightUtc = (date: string) => Date.parse(`${date.slice(0, 10)}T00:00:00Z`);

/**
 * Keeps the fetched companies created inside the range. The end day counts whole: a company
 * created at noon on the last day of the range is inside it.
 */
export function filterByCreation<T extends { created: string }>(
  answer: PagedList<T>,
  range: CreationRange | null,
  pageSize: number,
): PagedList<T> {
  if (!range) return answer;
  const start = range.from ? midnightUtc(range.from) : -Infinity;
  const end = range.to ? midnightUtc(range.to) + DAY : Infinity;
  const kept = answer.items.filter((item) => {
    const created = Date.parse(item.created);
    return created >= start && created < end;
  });
  return { items: kept.slice(0, pageSize), total: kept.length, page: 1, total_pages: Math.ceil(kept.length / pageSize) };
}
