import { describe, expect, it } from "vitest";
import { businessDaysBetween } from "./businessDays";

process.env.TZ = "America/Chicago";

// 2026-06-01 is a Monday.
const at = (day: number, hour: number) => new Date(2026, 5, day, hour, 0);

describe("business days", () => {
  it.each([
    { name: "Monday 08:00 to Wednesday 17:00", start: at(1, 8), end: at(3, 17), days: 3 },
    { name: "Monday 17:00 to Wednesday 08:00 (time of day cuts the last day off)", start: at(1, 17), end: at(3, 8), days: 2 },
    { name: "Friday 08:00 to Monday 17:00 across a weekend", start: at(5, 8), end: at(8, 17), days: 2 },
    { name: "Saturday to Sunday", start: at(6, 8), end: at(7, 17), days: 0 },
    { name: "one Monday", start: at(1, 8), end: at(1, 17), days: 1 },
    { name: "two full weeks", start: at(1, 8), end: at(12, 17), days: 10 },
    { name: "end before start", start: at(3, 8), end: at(1, 17), days: 0 },
  ])("$name gives $days", ({ start, end, days }) => {
    expect(businessDaysBetween(start, end)).toBe(days);
  });

  it("counts nothing without both ends", () => {
    expect(businessDaysBetween(null, at(3, 17))).toBe(0);
  });

  it("steps calendar days across the spring clock change", () => {
    // 2026-03-08 is the Sunday the clocks go forward in Chicago.
    expect(businessDaysBetween(new Date(2026, 2, 6, 8), new Date(2026, 2, 9, 8))).toBe(2);
  });
});
