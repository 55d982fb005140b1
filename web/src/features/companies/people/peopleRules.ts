import type { ActiveUsers, CompanyUser, LicenceSummary } from "./peopleTypes";

export const displayName = (user: CompanyUser) => `${user.first_name ?? ""} ${user.last_name ?? ""}`.trim();
export const shownAddress = (user: CompanyUser) => user.email || user.username || "";
export const initials = (user: CompanyUser) => `${user.first_name?.[0] ?? ""}${user.last_name?.[0] ?? ""}`.toUpperCase() || "?";

/** The role badge: a custom role's own name, "Admin" for a client admin, else "Client". */
export function roleBadge(role: string | null | undefined): string {
  if (role?.startsWith("CUSTOM_")) return role.slice("CUSTOM_".length);
  return role === "CLIENT_ADMIN" ? "Admin" : "Client";
}

/** The Users tab's badge also names staff roles. */
export function usersTabRoleBadge(role: string | null | undefined): string {
  if (role === "MEMBER_ADMIN" || role === "ADMIN") return "Admin";
  if (role === "MEMBER") return "Member";
  return roleBadge(role);
}

/** A key that matches one user across answers that carry different fields. */
export function userKey(user: CompanyUser): string {
  if (user.uuid) return `uuid:${user.uuid}`;
  if (user.id !== undefined && user.id !== null) return `id:${user.id}`;
  if (user.email) return `email:${user.email}`;
  if (user.username) return `username:${user.username}`;
  if (user.first_name && user.last_name) return `name:${user.first_name}:${user.last_name}`;
  return JSON.stringify(user);
}

export const activeLicenceCount = (active: ActiveUsers | null, summary: LicenceSummary | null) =>
  active?.count ?? summary?.in_use_slots ?? 0;

export interface LocalView {
  search: string;
  sortBy: string | null;
  sortOrder: "asc" | "desc";
  page: number;
  pageSize: number;
}

export interface LocalPage<T> {
  rows: T[];
  total: number;
  totalPages: number;
  page: number;
}

const asText = (value: unknown) => (value === undefined || value === null ? "" : value);

/** Filters, sorts and pages a whole loaded user list; a page past the end moves to the last. */
export function processUsers<T extends CompanyUser>(users: T[], view: LocalView): LocalPage<T> {
  const needle = view.search.trim().toLowerCase();
  let rows = needle
    ? users.filter((user) =>
        [user.first_name, user.last_name, user.email, user.username].some((field) => field?.toLowerCase().includes(needle)),
      )
    : users;
  if (view.sortBy) {
    const key = view.sortBy as keyof T;
    const direction = view.sortOrder === "desc" ? -1 : 1;
    rows = [...rows].sort((a, b) => {
      const left = asText(a[key]);
      const right = asText(b[key]);
      return typeof left === "string" && typeof right === "string" ? left.localeCompare(right) * direction : 0;
    });
  }
  const totalPages = Math.max(1, Math.ceil(rows.length / view.pageSize));
  const page = rows.length > 0 && view.page > totalPages ? totalPages : view.page;
  return { rows: rows.slice((page - 1) * view.pageSize, page * view.pageSize), total: rows.length, totalPages, page };
}
