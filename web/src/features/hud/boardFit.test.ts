import { describe, expect, it } from "vitest";
import { boardRows, breakpointAt, fillingRowHeight } from "./boardFit";
import { defaultLayouts } from "./hudDefaults";

describe("fitting the full-screen board", () => {
  it.each([
    [1920, "lg"],
    [1201, "lg"],
    [1200, "md"],
    [997, "md"],
    [800, "sm"],
    [300, "xxs"],
  ])("at %i px the grid uses %s", (width, name) => {
    expect(breakpointAt(width)).toBe(name);
  });

  it.each([
    { width: 1440, rows: 10 },
    { width: 1100, rows: 20 },
    { width: 800, rows: 40 },
    { width: 500, rows: 10 }, // no "xs" stored yet: the widest stored layout stands in
  ])("the default board takes $rows rows at $width px", ({ width, rows }) => {
    expect(boardRows(defaultLayouts(), width)).toBe(rows);
  });

  it("counts no rows for an empty board", () => {
    expect(boardRows({ lg: [], md: [], sm: [] }, 1440)).toBe(0);
  });

  it.each([
    { height: 860, rows: 10, rowHeight: 75 }, // 10 × 75 + 9 gaps + 2 paddings = 860
    { height: 1040, rows: 10, rowHeight: 93 },
    { height: 500, rows: 10, rowHeight: 60 }, // taller than the screen: scrolls
    { height: 860, rows: 0, rowHeight: 60 },
  ])("fills $height px with $rows rows at $rowHeight px a row", ({ height, rows, rowHeight }) => {
    expect(fillingRowHeight(height, rows)).toBe(rowHeight);
  });
});
