import type { TicketFilters } from "./ticketTypes";

const FILTER_KEYS = [
  "search",
  "summary",
  "closed_flag",
  "sort_by",
  "sort_order",
  "id",
  "status",
  "priority",
  "contact_name",
  "entered_date",
  "entered_date_from",
  "entered_date_to",
  "last_updated_from",
  "last_updated_to",
] as const satisfies readonly (keyof TicketFilters)[];

/** The list query: `page`, and each filter only when set. */
export function ticketListQuery(page: number, filters: TicketFilters = {}): Record<string, string> {
  const query: Record<string, string> = { page: String(page) };
  for (const key of FILTER_KEYS) {
    const value = filters[key];
    if (value === undefined || value === null || value === "") continue;
    query[key] = String(value);
  }
  return query;
}
