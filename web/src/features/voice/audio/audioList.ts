import type { AudioFileRecord } from "./audioTypes";

export interface AudioListQuery {
  search?: string;
  sortBy?: string;
  sortOrder?: string;
  /** A "yyyy-MM-dd" day the file was created on (local time). */
  createdOn?: string;
  page: number;
  pageSize: number;
}

const localDay = (value: string) => {
  const date = new Date(value);
  if (Number.isNaN(date.getTime())) return "";
  const pad = (n: number) => String(n).padStart(2, "0");
  return `${date.getFullYear()}-${pad(date.getMonth() + 1)}-${pad(date.getDate())}`;
};

function compareValues(a: unknown, b: unknown): number {
  if (typeof a === "number" && typeof b === "number") return a - b;
  return String(a).localeCompare(String(b));
}

/** One page of the audio files, searched, sorted and paged here since the back end answers all of them. */
export function audioListPage(files: AudioFileRecord[], query: AudioListQuery) {
  const needle = (query.search ?? "").toLowerCase();
  const found = files.filter((file) => {
    if (query.createdOn && (!file.created || localDay(file.created) !== query.createdOn)) return false;
    if (!needle) return true;
    return (file.name ?? "").toLowerCase().includes(needle) || (file.original_filename ?? "").toLowerCase().includes(needle);
  });
  const key = (query.sortBy || "created") as keyof AudioFileRecord;
  const missing = (file: AudioFileRecord) => file[key] === null || file[key] === undefined || file[key] === "";
  const sorted = [...found].sort((a, b) => {
    if (missing(a) || missing(b)) return Number(missing(a)) - Number(missing(b));
    return compareValues(a[key], b[key]);
  });
  if (query.sortOrder !== "asc") sorted.reverse();
  const { page, pageSize } = query;
  return {
    items: sorted.slice(page * pageSize - pageSize, page * pageSize),
    total: sorted.length,
    page,
    total_pages: Math.ceil(sorted.length / pageSize),
  };
}

export function sizeText(bytes: number | null | undefined): string {
  if (bytes === null || bytes === undefined) return "N/A";
  if (bytes < 1024) return `${bytes} B`;
  if (bytes < 1024 * 1024) return `${(bytes / 1024).toFixed(2)} KB`;
  return `${(bytes / 1048576).toFixed(2)} MB`;
}

/** The address the phone system streams a file from. */
export function sipStreamUrl(base: string, apiRoot: string, file: AudioFileRecord): string {
  return `${base || apiRoot}/sip_client/audio/stream/${file.id}-${(file.original_filename ?? "").replaceAll("_", "-")}`;
}
