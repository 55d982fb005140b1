export const PANEL_PAGE_SIZE = 25;

/** The panel's footer text: a range over several pages, or a plain total. */
export function panelFooterText(page: number, totalPages: number, total: number): { pageText?: string; rangeText: string } {
  if (totalPages > 1) {
    const from = (page - 1) * PANEL_PAGE_SIZE + 1;
    const to = Math.min(page * PANEL_PAGE_SIZE, total);
    return { pageText: `Page ${page} of ${totalPages}`, rangeText: `${from}-${to} of ${total}` };
  }
  if (total === 0) return { rangeText: "No notifications" };
  return { rangeText: `${total} notification${total === 1 ? "" : "s"}` };
}

/** The panel is a sheet when a 384-pixel column would leave under 500 pixels for the page. */
export const panelIsSheet = (windowWidth: number, sidebarWidth: number) => windowWidth - sidebarWidth - 384 < 500;
