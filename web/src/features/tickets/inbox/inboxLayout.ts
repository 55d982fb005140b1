export const SIDEBAR_EXPANDED = 256;
export const SIDEBAR_COLLAPSED = 48;

export interface InboxLayout {
  availableWidth: number;
  mode: "condensed" | "full";
  detailsDisplay: "dialog" | "panel";
  tableAllowed: boolean;
}

/** The inbox's layout from the window width and the navigation sidebar's state. */
export function inboxLayout(windowWidth: number, isMobile: boolean, sidebarOpen: boolean): InboxLayout {
  const sidebar = isMobile ? 0 : sidebarOpen ? SIDEBAR_EXPANDED : SIDEBAR_COLLAPSED;
  const availableWidth = windowWidth - sidebar;
  return {
    availableWidth,
    mode: availableWidth < 900 ? "condensed" : "full",
    detailsDisplay: availableWidth < 600 ? "dialog" : "panel",
    tableAllowed: availableWidth >= 768,
  };
}
