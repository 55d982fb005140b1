import type { GridItem, LayoutSet } from "./hudTypes";

const placement = (items: GridItem[] | undefined) =>
  JSON.stringify((items ?? []).map(({ i, x, y, w, h }) => ({ i, x, y, w, h })).sort((a, b) => a.i.localeCompare(b.i)));

/** Whether a reported layout set places every tile as the stored one does (the grid's extra fields ignored). */
export function sameLayouts(stored: LayoutSet, reported: LayoutSet): boolean {
  return Object.keys(reported).every((breakpoint) => placement(stored[breakpoint]) === placement(reported[breakpoint]));
}

/** Only the fields a grid item keeps in storage. */
export const plainLayouts = (reported: LayoutSet): LayoutSet =>
  Object.fromEntries(
    Object.entries(reported).map(([breakpoint, items]) => [
      breakpoint,
      items.map(({ i, x, y, w, h, minH, minW }) => ({
        i,
        x,
        y,
        w,
        h,
        ...(minH !== undefined ? { minH } : {}),
        ...(minW !== undefined ? { minW } : {}),
      })),
    ]),
  );
