export type QueryValue = string | number | boolean | { value?: unknown } | null | undefined;
export type QueryInput = Record<string, QueryValue>;

export interface PeopleQueryOptions {
  listView: boolean;
  search: string;
  /** The filters the table reported last. */
  lastFilters: QueryInput;
  defaults: { page: number; page_size: number; sort_by: string; sort_order: string };
}

const PAGING = ["page", "page_size", "sort_by", "sort_order"] as const;
const OWN_KEYS = new Set<string>([...PAGING, "name", "email", "join_date"]);
const passesThrough = (key: string) => !OWN_KEYS.has(key) && !key.startsWith("join_date_");

function unwrapped(value: QueryValue): string | undefined {
  const plain = value !== null && typeof value === "object" ? value.value : value;
  if (plain === undefined || plain === null || plain === "") return undefined;
  return String(plain);
}

/** The query of a people list (members, guests): paging, then the list search or the table's filters. */
export function buildPeopleQuery(request: QueryInput, options: PeopleQueryOptions): Record<string, string> {
  const query: Record<string, string> = {};
  for (const key of PAGING) query[key] = unwrapped(request[key]) ?? String(options.defaults[key]);
  const put = (key: string, value: QueryValue) => {
    const text = unwrapped(value);
    if (text !== undefined) query[key] = text;
  };
  if (options.listView) {
    put("search", options.search);
    return query;
  }
  put("join_date_after", request.join_date_from);
  put("join_date_before", request.join_date_to);
  put("name", request.name);
  put("email", request.email);
  for (const [key, value] of Object.entries(request)) if (passesThrough(key)) put(key, value);
  for (const [key, value] of Object.entries(options.lastFilters)) if (passesThrough(key) && !(key in request)) put(key, value);
  return query;
}
