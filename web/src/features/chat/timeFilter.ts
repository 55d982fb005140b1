export const TIME_FILTERS = ["24h", "48h", "7d", "30d", "all"] as const;
export type TimeFilter = (typeof TIME_FILTERS)[number];

const STORAGE_KEY = "chatTimeFilter";
const DEFAULT_FILTER: TimeFilter = "48h";

export const timeFilterLabel = (filter: TimeFilter) => (filter === "all" ? "All" : filter);

export function readTimeFilter(): TimeFilter {
  const stored = localStorage.getItem(STORAGE_KEY);
  return TIME_FILTERS.find((filter) => filter === stored) ?? DEFAULT_FILTER;
}

export function storeTimeFilter(filter: TimeFilter): void {
  localStorage.setItem(STORAGE_KEY, filter);
}
