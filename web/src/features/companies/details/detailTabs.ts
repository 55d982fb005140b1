export type DetailTab = "info" | "devices" | "users" | "surveys" | "notifications";

export interface TabAccess {
  hasAnyPermission: (permissions: string[]) => boolean;
  role: string | undefined;
}

const NOTIFICATION_ROLES = ["MEMBER", "MEMBER_ADMIN", "ADMIN"];

/** Whether the signed-in user sees a tab. */
export function tabShown(tab: DetailTab, access: TabAccess): boolean {
  if (tab === "surveys") return access.hasAnyPermission(["surveys_view_responses", "surveys_manage"]);
  if (tab === "notifications") return access.role !== undefined && NOTIFICATION_ROLES.includes(access.role);
  return true;
}

/** The address's search for a chosen tab: "info" is the default and leaves the address. */
export function searchForTab<T extends Record<string, unknown>>(search: T, tab: string): T & { tab?: string } {
  const { tab: _previous, ...rest } = search;
  void _previous;
  return (tab === "info" ? rest : { ...rest, tab }) as T & { tab?: string };
}

/** The notifications table's request as the company notifications call takes it. */
export function companyNotificationQuery(companyId: number, request: Record<string, unknown>) {
  const filters = (request.filters && typeof request.filters === "object" ? request.filters : {}) as Record<string, unknown>;
  const pick = (key: string) => (filters[key] ?? request[key]) as string | undefined;
  return {
    companyId,
    page: request.page as number | undefined,
    page_size: request.page_size as number | undefined,
    sort_by: request.sort_by as string | undefined,
    sort_order: request.sort_order as string | undefined,
    search: ((filters.search ?? filters.title ?? request.search ?? request.title) as string | undefined) || undefined,
    type: pick("type") || undefined,
    priority: pick("priority") || undefined,
    created_from: pick("created_from") || undefined,
    created_to: pick("created_to") || undefined,
  };
}
