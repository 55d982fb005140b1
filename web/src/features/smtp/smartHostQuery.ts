import type { PageAnswer, TableQuery } from "@/components/data/tableTypes";
import type { SmartHost } from "./smtpTypes";

const contains = (value: string | undefined | null, filter: string) => (value ?? "").toLowerCase().includes(filter.toLowerCase());

function compare(a: SmartHost, b: SmartHost, key: string): number {
  const left = a[key as keyof SmartHost];
  const right = b[key as keyof SmartHost];
  if (typeof left === "string" || typeof right === "string")
    return String(left ?? "").localeCompare(String(right ?? ""), undefined, { sensitivity: "base" });
  return Number(left ?? 0) - Number(right ?? 0);
}

/** The back end answers every smart host at once; the page filters, sorts and pages them itself. */
export function pageSmartHosts(servers: SmartHost[], query: Partial<TableQuery>): PageAnswer<SmartHost> {
  const text = (key: string) => (typeof query[key] === "string" ? (query[key] as string) : "");
  const matching = servers.filter(
    (server) =>
      contains(server.name, text("name")) &&
      contains(server.hostname, text("hostname")) &&
      (!text("protocol") || server.protocol === text("protocol")) &&
      (!text("is_active") || String(server.is_active) === text("is_active")),
  );
  const sortBy = query.sort_by;
  const direction = query.sort_order === "desc" ? -1 : 1;
  const sorted = sortBy ? [...matching].sort((a, b) => direction * compare(a, b, sortBy)) : matching;
  const pageSize = query.page_size ?? 20;
  const page = query.page ?? 1;
  return {
    items: sorted.slice((page - 1) * pageSize, page * pageSize),
    total: sorted.length,
    total_pages: Math.max(1, Math.ceil(sorted.length / pageSize)),
  };
}
