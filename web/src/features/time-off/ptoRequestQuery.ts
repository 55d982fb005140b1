import type { PtoListQuery } from "./ptoServiceTypes";

const SORT_KEYS: Record<string, string> = {
  userName: "user_name",
  startDateTime: "start_date_time",
  endDateTime: "end_date_time",
  isBonus: "is_bonus",
};

/** What the table or the narrow list hands over, plus the narrow search box. */
export type ListViewQuery = Record<string, string | number | boolean | undefined>;

const text = (value: unknown) => (typeof value === "string" && value !== "" ? value : undefined);

/** Maps a view's query onto the service's list query. */
export function toPtoListQuery(query: ListViewQuery, narrowSearch?: string): PtoListQuery {
  const bonus = query.isBonus;
  const sortBy = text(query.sort_by);
  return {
    page: Number(query.page) || 1,
    pageSize: Number(query.page_size ?? query.pageSize) || 20,
    search: text(narrowSearch) ?? text(query.search) ?? text(query.userName),
    status: text(query.status),
    type: text(query.type),
    isBonus: bonus === undefined || bonus === "" ? undefined : bonus === true || bonus === "true",
    startAfter: text(query.startDateTime_from),
    startBefore: text(query.startDateTime_to),
    sortBy: sortBy ? (SORT_KEYS[sortBy] ?? sortBy) : "start_date_time",
    sortOrder: text(query.sort_order) ?? "desc",
  };
}
