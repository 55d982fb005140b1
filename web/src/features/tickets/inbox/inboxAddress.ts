import { TICKET_FILTER_KEYS, type TextFilterKey, type TicketFilterKey, type TicketFilters } from "../api/ticketTypes";

/** The inbox's address keys; the address is the only store of selection, filters, sort and page. */
export type InboxSearch = { [K in TextFilterKey | "ticketId" | "view"]?: string } & {
  page?: number;
  closed_flag?: "true" | "false";
  sort_order?: "asc" | "desc";
};

const isTextKey = (key: TicketFilterKey): key is TextFilterKey => key !== "closed_flag" && key !== "sort_order";
const TEXT_KEYS = ["ticketId", ...TICKET_FILTER_KEYS.filter(isTextKey), "view"] as const;

/** Reads both inbox routes' search: `page` as a number (default 1), the rest passed through as text. */
export function parseInboxSearch(raw: Record<string, unknown>): InboxSearch {
  const search: InboxSearch = {};
  for (const key of TEXT_KEYS) {
    const value = raw[key];
    if (typeof value === "string" || typeof value === "number") search[key] = String(value);
  }
  const page = Number(raw.page);
  search.page = Number.isFinite(page) && page >= 1 ? Math.floor(page) : 1;
  const closed = String(raw.closed_flag);
  if (closed === "true" || closed === "false") search.closed_flag = closed;
  if (raw.sort_order === "asc" || raw.sort_order === "desc") search.sort_order = raw.sort_order;
  return search;
}

/** Drops empty keys, so the address never carries "?summary=". */
export function compactSearch(search: InboxSearch): InboxSearch {
  return Object.fromEntries(Object.entries(search).filter(([, value]) => value !== undefined && value !== "")) as InboxSearch;
}

/** The keys that travel when switching between list and table. */
const CARRIED_KEYS = [
  "page",
  "summary",
  "closed_flag",
  "sort_by",
  "sort_order",
  "id",
  "status",
  "priority",
  "contact_name",
  "entered_date",
] as const satisfies readonly (keyof InboxSearch)[];

export function carriedKeys(search: InboxSearch): InboxSearch {
  const carried: InboxSearch = {};
  for (const key of CARRIED_KEYS) (carried as Record<string, unknown>)[key] = search[key];
  return compactSearch(carried);
}

/** List to table drops the selected ticket; table to list keeps it. */
export function switchModeSearch(search: InboxSearch, toTable: boolean): InboxSearch {
  return compactSearch({ ...carriedKeys(search), view: toTable ? "table" : "list", ticketId: toTable ? undefined : search.ticketId });
}

export function clearAllFiltersSearch(search: InboxSearch): InboxSearch {
  const { ticketId, view, closed_flag } = search;
  return compactSearch({ ticketId, page: 1, view, closed_flag, search: search.search });
}

const bothEnds = (from?: string, to?: string) => Boolean(from && to);

export interface ActiveFilter {
  label: string;
  value: string;
  keys: (keyof InboxSearch)[];
}

/** The filters the active-filters menu lists; a date range counts only with both ends. */
export function activeFilters(search: InboxSearch): ActiveFilter[] {
  const single: [string, keyof InboxSearch][] = [
    ["Summary:", "summary"],
    ["ID:", "id"],
    ["Status:", "status"],
    ["Priority:", "priority"],
    ["Contact:", "contact_name"],
  ];
  const found: ActiveFilter[] = single
    .filter(([, key]) => search[key])
    .map(([label, key]) => ({ label, value: String(search[key]), keys: [key] }));
  if (bothEnds(search.entered_date_from, search.entered_date_to)) {
    found.push({
      label: "Created:",
      value: `${search.entered_date_from} to ${search.entered_date_to}`,
      keys: ["entered_date_from", "entered_date_to"],
    });
  }
  if (bothEnds(search.last_updated_from, search.last_updated_to)) {
    found.push({
      label: "Updated:",
      value: `${search.last_updated_from} to ${search.last_updated_to}`,
      keys: ["last_updated_from", "last_updated_to"],
    });
  }
  return found;
}

/** The button shows while any filter key is set, even a range with one end. */
export function hasFilterKeys(search: InboxSearch): boolean {
  return Boolean(
    search.summary ||
    search.id ||
    search.status ||
    search.priority ||
    search.contact_name ||
    search.entered_date_from ||
    search.entered_date_to ||
    search.last_updated_from ||
    search.last_updated_to,
  );
}

export function withoutKeys(search: InboxSearch, keys: (keyof InboxSearch)[]): InboxSearch {
  const next = { ...search };
  for (const key of keys) delete next[key];
  return next;
}

/** What the list operation is asked for; the table leaves out the free-text search. */
export function listFilters(search: InboxSearch, withSearch: boolean): TicketFilters {
  const filters: TicketFilters = {};
  for (const key of TICKET_FILTER_KEYS) if (isTextKey(key)) filters[key] = search[key];
  return {
    ...filters,
    search: withSearch ? search.search : undefined,
    closed_flag: search.closed_flag === undefined ? undefined : search.closed_flag === "true",
    sort_by: search.sort_by ?? "last_updated_utc",
    sort_order: search.sort_order ?? "desc",
  };
}
