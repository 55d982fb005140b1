import { TICKET_FILTER_KEYS, type TicketFilters } from "./ticketTypes";

/** The list query: `page`, and each filter only when set. */
export function ticketListQuery(page: number, filters: TicketFilters = {}): Record<string, string> {
  const query: Record<string, string> = { page: String(page) };
  for (const key of TICKET_FILTER_KEYS) {
    const value = filters[key];
    if (value === undefined || value === null || value === "") continue;
    query[key] = String(value);
  }
  return query;
}
