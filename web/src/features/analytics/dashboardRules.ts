import type { Dashboard, Visibility } from "./dashboardsApi";

const BOOKKEEPING_TAGS = ["admin", "shared", "sidebar", "sidebar-hidden"];

export function visibilityOf(tags: string[] = []): Visibility {
  if (tags.includes("admin")) return "admin";
  if (tags.includes("shared")) return "shared";
  return "personal";
}

export const shownTags = (tags: string[] = []) => tags.filter((tag) => !BOOKKEEPING_TAGS.includes(tag));

export const inMenu = (dashboard: Dashboard) =>
  dashboard.provisioned ? dashboard.show_in_menu !== false : (dashboard.tags ?? []).includes("sidebar");

/** The dashboard after a visibility change: the "admin"/"shared" tag replaced by the new one. */
export function withVisibility(dashboard: Dashboard, visibility: Visibility): Dashboard {
  const tags = (dashboard.tags ?? []).filter((tag) => tag !== "admin" && tag !== "shared");
  return { ...dashboard, tags: visibility === "personal" ? tags : [...tags, visibility], personal: visibility === "personal" };
}

/** The dashboard after its menu switch changed. */
export function withMenu(dashboard: Dashboard, shown: boolean): Dashboard {
  if (dashboard.provisioned) return { ...dashboard, show_in_menu: shown };
  const tags = (dashboard.tags ?? []).filter((tag) => tag !== "sidebar");
  return { ...dashboard, tags: shown ? [...tags, "sidebar"] : tags };
}
