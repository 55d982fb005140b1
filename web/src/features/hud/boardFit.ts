import { GRID_BREAKPOINTS } from "./hudDefaults";
import type { LayoutSet } from "./hudTypes";

export const ROW_HEIGHT = 60;
/** The grid's gap between tiles and its padding, both ways (the grid's default). */
export const GRID_GAP = 10;

/** The breakpoint the grid uses at `width`: the widest whose width is below it. */
export function breakpointAt(width: number): string {
  const ascending = Object.entries(GRID_BREAKPOINTS).sort(([, a], [, b]) => a - b);
  return ascending.reduce((chosen, [name, from]) => (width > from ? name : chosen), ascending[0]![0]);
}

/** Rows the board takes at `width`; a breakpoint without its own layout is drawn from the widest stored one. */
export function boardRows(layouts: LayoutSet, width: number): number {
  const byWidth = Object.entries(GRID_BREAKPOINTS).sort(([, a], [, b]) => b - a);
  const items = layouts[breakpointAt(width)] ?? byWidth.map(([name]) => layouts[name]).find(Boolean) ?? [];
  return items.reduce((rows, item) => Math.max(rows, item.y + item.h), 0);
}

/**
 * The row height at which `rows` rows fill `height` px, so a full-screen board leaves no empty band; never below the
 * usual height (a board taller than the screen scrolls as before).
 */
export function fillingRowHeight(height: number, rows: number): number {
  if (rows <= 0) return ROW_HEIGHT;
  const fitted = Math.floor((height - 2 * GRID_GAP - (rows - 1) * GRID_GAP) / rows);
  return Math.max(ROW_HEIGHT, fitted);
}
