import type { HudDashboardTab, HudSavedLayout } from "./hudTypes";

export const TABS_KEY = "hudpage-dashboard-tabs";
export const SAVED_LAYOUTS_KEY = "hudpage-saved-layouts";

const isObject = (value: unknown): value is Record<string, unknown> => typeof value === "object" && value !== null && !Array.isArray(value);

const isTab = (value: unknown): value is HudDashboardTab =>
  isObject(value) &&
  typeof value.id === "string" &&
  typeof value.name === "string" &&
  Array.isArray(value.widgets) &&
  isObject(value.layouts);

function readJson(key: string): unknown {
  const text = localStorage.getItem(key);
  return text === null ? undefined : JSON.parse(text);
}

/** The stored tabs, or null (with a console line) when absent or not a non-empty list of tabs. */
export function readStoredTabs(): HudDashboardTab[] | null {
  try {
    const stored = readJson(TABS_KEY);
    if (stored === undefined) return null;
    if (!Array.isArray(stored) || stored.length === 0 || !stored.every(isTab)) throw new Error("stored tabs are not a list of tabs");
    return stored;
  } catch (error) {
    console.error("Error loading dashboard tabs:", error);
    return null;
  }
}

/** The stored saved layouts, or an empty list (with a console line) when they are not a list. */
export function readStoredLayouts(): HudSavedLayout[] {
  try {
    const stored = readJson(SAVED_LAYOUTS_KEY);
    if (stored === undefined) return [];
    if (!Array.isArray(stored)) throw new Error("stored layouts are not a list");
    return stored.filter(isObject) as unknown as HudSavedLayout[];
  } catch (error) {
    console.error("Error loading saved layouts:", error);
    return [];
  }
}

export const storeTabs = (tabs: HudDashboardTab[]) => localStorage.setItem(TABS_KEY, JSON.stringify(tabs));
export const storeLayouts = (layouts: HudSavedLayout[]) => localStorage.setItem(SAVED_LAYOUTS_KEY, JSON.stringify(layouts));
