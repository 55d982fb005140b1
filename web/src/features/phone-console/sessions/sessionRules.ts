import type { TableQuery } from "@/components/data/tableTypes";

export const SESSION_TYPES = [
  { value: "virtual_call", label: "Virtual Call" },
  { value: "direct_call", label: "Direct Call" },
  { value: "callback", label: "Callback" },
  { value: "conference", label: "Conference" },
];
export const SESSION_STATUSES = [
  { value: "active", label: "Active" },
  { value: "connected", label: "Connected" },
  { value: "completed", label: "Completed" },
  { value: "failed", label: "Failed" },
];

const PAGING_KEYS = new Set(["search", "page", "page_size", "sort_by", "sort_order"]);

/** The sessions query: limit and offset from the page, the search, the other filters, then the sort. */
export function sessionQueryEntries(
  page: number,
  pageSize: number,
  search: string | undefined,
  filters: Partial<TableQuery>,
): [string, string | number | undefined][] {
  const entries: [string, string | number | undefined][] = [
    ["limit", pageSize],
    ["offset", (page - 1) * pageSize],
    ["search", search],
  ];
  for (const [key, value] of Object.entries(filters)) if (!PAGING_KEYS.has(key)) entries.push([key, value as string | undefined]);
  entries.push(["sort_by", filters.sort_by], ["sort_order", filters.sort_order]);
  return entries;
}

/** "m:ss" from start to end; "0:00" without a start. */
export function sessionLength(start: string | null | undefined, end: string | null | undefined): string {
  if (!start) return "0:00";
  const seconds = Math.max(0, Math.floor(((end ? new Date(end).getTime() : Date.now()) - new Date(start).getTime()) / 1000));
  return Number.isNaN(seconds) ? "0:00" : `${Math.floor(seconds / 60)}:${String(seconds % 60).padStart(2, "0")}`;
}

/** The narrow rule counts the side bar: a small window, or little width beside the side bar. */
export const sessionsNarrow = (windowWidth: number, sidebarOpen: boolean, isMobile: boolean) =>
  windowWidth < 768 || windowWidth - (isMobile ? 0 : sidebarOpen ? 256 : 48) < 650;
