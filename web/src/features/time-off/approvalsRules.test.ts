import { describe, expect, it } from "vitest";
import { consecutiveText, daysText, hoursAsDays, rangeText, usageYears } from "./approvalsRules";

process.env.TZ = "Asia/Tokyo";

describe("approval range text", () => {
  it.each([
    { start: new Date(2026, 2, 30, 8), end: new Date(2026, 2, 30, 17), text: "Mar 30, 2026" },
    { start: new Date(2026, 2, 2, 8), end: new Date(2026, 2, 6, 17), text: "Mar 2 - 6, 2026" },
    { start: new Date(2026, 2, 30, 8), end: new Date(2026, 3, 2, 17), text: "Mar 30 - Apr 2, 2026" },
    { start: new Date(2026, 11, 30, 8), end: new Date(2027, 0, 2, 17), text: "Dec 30, 2026 - Jan 2, 2027" },
  ])("$text", ({ start, end, text }) => {
    expect(rangeText(start, end)).toBe(text);
  });
});

describe("approval counts", () => {
  it.each([
    { total: 3, consecutive: 5, days: "3 days", extra: "(5 consecutive)" },
    { total: 1, consecutive: 1, days: "1 day", extra: null },
    { total: 4, consecutive: 2, days: "4 days", extra: null },
  ])("$total of $consecutive", ({ total, consecutive, days, extra }) => {
    expect(daysText(total)).toBe(days);
    expect(consecutiveText(total, consecutive)).toBe(extra);
  });

  it("offers this year and the two before it", () => {
    expect(usageYears(new Date(2026, 0, 1))).toEqual([2026, 2025, 2024]);
  });

  it.each([
    { hours: 164, text: "(20.5 days)" },
    { hours: 160, text: "(20.0 days)" },
  ])("$hours hours read $text", ({ hours, text }) => {
    expect(hoursAsDays(hours)).toBe(text);
  });
});
