import { dashboardsApi, DASHBOARDS_CHANGED, GRAFANA_REFRESH, isSafeUid } from "@/features/analytics";

const DASHBOARD_PAGES = ["/dashboard/analytics", "/dashboard/call-analytics", "/dashboard/analytics-new", "/dashboard/analytics-explore"];

export interface AssistantMessageContext {
  pathname: string;
  goTo: (path: string) => void;
}

/** What the layout does with a message the assistant site sent; the caller has checked its origin. */
export async function handleAssistantMessage(data: unknown, { pathname, goTo }: AssistantMessageContext): Promise<void> {
  const message = (data ?? {}) as { type?: unknown; uid?: unknown };
  // A uid becomes part of an address: anything but letters, digits, "-" and "_" is refused.
  if (typeof message.uid !== "string" || !isSafeUid(message.uid)) return;
  const uid = message.uid;
  if (message.type === "refresh:dashboard") {
    window.dispatchEvent(new CustomEvent(GRAFANA_REFRESH, { detail: { uid } }));
    return;
  }
  if (message.type !== "navigate:dashboard") return;
  const dashboards = await dashboardsApi.list().catch(() => []);
  if (!dashboards.some((dashboard) => dashboard.uid === uid)) return;
  window.dispatchEvent(new Event(DASHBOARDS_CHANGED));
  if (DASHBOARD_PAGES.some((page) => pathname.includes(page))) goTo(`/dashboard/analytics/${uid}`);
}
