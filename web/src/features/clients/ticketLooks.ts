const PRIORITY_COLOURS: Record<string, string> = {
  Critical: "border-red-600 bg-red-100 text-red-800",
  Urgent: "border-orange-600 bg-orange-100 text-orange-800",
  Priority: "border-yellow-600 bg-yellow-100 text-yellow-800",
  Standard: "border-green-600 bg-green-100 text-green-800",
};

export const priorityColour = (name: string | null | undefined) =>
  PRIORITY_COLOURS[name ?? ""] ?? "border-blue-600 bg-blue-100 text-blue-800";

export type TicketFilter = "all" | "open" | "closed";

const CLOSED_FLAG: Record<TicketFilter, string | undefined> = { all: undefined, open: "false", closed: "true" };

/** The client tickets request's query. */
export function clientTicketsQuery(request: Record<string, string | number | undefined>, filter: TicketFilter, search: string) {
  const query: Record<string, string | number> = {
    page: request.page ?? 1,
    page_size: request.page_size ?? 20,
    sort_by: request.sort_by ?? "last_updated_utc",
    sort_order: request.sort_order ?? "desc",
  };
  if (search) query.search = search;
  for (const key of ["summary", "status", "priority"]) {
    const value = request[key];
    if (value !== undefined && value !== "") query[key] = value;
  }
  const closed = CLOSED_FLAG[filter];
  if (closed) query.closed_flag = closed;
  return query;
}
