import type { PageAnswer, TableQuery } from "@/components/data/tableTypes";

/** Pages a whole list in the browser: name filter (any case), audience filter, locale text sort. */
export function pageLocally<T extends { name: string; respondent_role?: string }>(rows: T[], query: Partial<TableQuery>): PageAnswer<T> {
  const needle = typeof query.name === "string" ? query.name.toLowerCase() : "";
  const audience = typeof query.respondent_role === "string" ? query.respondent_role : "";
  const kept = rows.filter((row) => row.name.toLowerCase().includes(needle) && (!audience || row.respondent_role === audience));
  const key = query.sort_by;
  if (key) {
    const sign = query.sort_order === "desc" ? -1 : 1;
    const textOf = (row: T) => String((row as Record<string, unknown>)[key] ?? "");
    kept.sort((a, b) => sign * textOf(a).localeCompare(textOf(b)));
  }
  const size = Number(query.page_size) || 10;
  const page = Number(query.page) || 1;
  return { items: kept.slice((page - 1) * size, page * size), total: kept.length, total_pages: Math.max(1, Math.ceil(kept.length / size)) };
}
