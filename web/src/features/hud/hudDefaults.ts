import type { GridItem, HudDashboardTab, HudWidget, LayoutSet } from "./hudTypes";

export const STATUS_WORDS = [
  "Available",
  "Away",
  "BeRightBack",
  "Busy",
  "DoNotDisturb",
  "InACall",
  "InAConferenceCall",
  "InAMeeting",
  "Offline",
  "OffWork",
  "OutOfOffice",
  "Presenting",
  "PresenceUnknown",
];

export const DEFAULT_WIDGETS: HudWidget[] = [
  {
    id: "in-call",
    title: "In a Call",
    type: "presence",
    statusFilter: ["InACall", "InAConferenceCall", "InAMeeting", "Presenting"],
    nameFilter: "",
  },
  { id: "available", title: "Available", type: "presence", statusFilter: ["Available"], nameFilter: "" },
  { id: "busy-away", title: "Busy/Away", type: "presence", statusFilter: ["Away", "Busy", "BeRightBack", "DoNotDisturb"], nameFilter: "" },
  { id: "stats", title: "Statistics", type: "stats", showMetrics: ["total-users", "active-calls", "avg-wait-time"] },
  { id: "queue-activity", title: "Queue Activity", type: "queueActivity", activityTypes: [], nameFilter: "" },
];

type Row = [string, number, number, number, number, number, number];
const rows = (list: Row[]): GridItem[] => list.map(([i, x, y, w, h, minH, minW]) => ({ i, x, y, w, h, minH, minW }));

export const DEFAULT_LAYOUTS: LayoutSet = {
  lg: rows([
    ["in-call", 0, 0, 3, 10, 6, 2],
    ["available", 3, 0, 3, 10, 6, 2],
    ["busy-away", 6, 0, 3, 10, 6, 2],
    ["stats", 9, 0, 3, 3, 3, 2],
    ["queue-activity", 9, 3, 3, 7, 4, 2],
  ]),
  md: rows([
    ["in-call", 0, 0, 4, 10, 6, 3],
    ["available", 4, 0, 4, 10, 6, 3],
    ["busy-away", 0, 10, 4, 10, 6, 3],
    ["stats", 4, 10, 4, 3, 3, 3],
    ["queue-activity", 4, 13, 4, 7, 4, 3],
  ]),
  sm: rows([
    ["in-call", 0, 0, 6, 10, 6, 4],
    ["available", 0, 10, 6, 10, 6, 4],
    ["busy-away", 0, 20, 6, 10, 6, 4],
    ["stats", 0, 30, 6, 3, 3, 4],
    ["queue-activity", 0, 33, 6, 7, 4, 4],
  ]),
};

export const GRID_BREAKPOINTS = { lg: 1200, md: 996, sm: 768, xs: 480, xxs: 0 };
export const GRID_COLUMNS = { lg: 12, md: 8, sm: 6, xs: 4, xxs: 2 };

export const defaultWidgets = (): HudWidget[] => structuredClone(DEFAULT_WIDGETS);
export const defaultLayouts = (): LayoutSet => structuredClone(DEFAULT_LAYOUTS);

/** "Reset to Default" also pins the presence widgets to one column. */
export const resetWidgets = (): HudWidget[] =>
  defaultWidgets().map((widget) => (widget.type === "presence" ? { ...widget, columnCount: 1 } : widget));

export function newTab(id: string, name: string, now: Date): HudDashboardTab {
  return { id, name, layouts: defaultLayouts(), widgets: defaultWidgets(), createdAt: now.toISOString() };
}

export const defaultTabs = (now: Date): HudDashboardTab[] => [newTab("main", "Main Dashboard", now)];

const TYPE_SETTINGS: Record<string, Partial<HudWidget>> = {
  presence: { statusFilter: [], columnCount: 1 },
  queueActivity: { activityTypes: [] },
  stats: { showMetrics: ["total-users"] },
  alerts: { alertTypes: ["long-wait"] },
};

/** A widget from the "Add Widget" menu and the grid item it takes at each default breakpoint. */
export function newWidget(type: string, now: number): { widget: HudWidget; item: GridItem } {
  const id = `widget-${now}`;
  const title = `New ${type.charAt(0).toUpperCase()}${type.slice(1)} Widget`;
  return {
    widget: { id, title, type, nameFilter: "", ...TYPE_SETTINGS[type] },
    item: { i: id, x: 0, y: 0, w: 4, h: 6, minH: 4, minW: 3 },
  };
}
