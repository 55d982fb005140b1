import { describe, expect, it } from "vitest";
import { holidaysByYear, weekOf } from "./settingsRules";
import { nameTaken, needsNameCheck, templateSchema } from "./templateSchema";

describe("general settings rules", () => {
  it("lays stored hours over Monday to Sunday", () => {
    const week = weekOf([
      { day_of_week: 0, start_time: "08:00", end_time: "17:00" },
      { day_of_week: 6, start_time: "10:00", end_time: null },
    ]);
    expect(week[0]).toEqual({ day: "Monday", start: "08:00", end: "17:00" });
    expect(week[3]).toEqual({ day: "Thursday", start: "", end: "" });
    expect(week[6]).toEqual({ day: "Sunday", start: "10:00", end: "" });
  });

  it("groups holidays by year, newest year first, dates in order", () => {
    const groups = holidaysByYear([
      { id: 1, name: "Boxing Day", date: "2024-12-26" },
      { id: 2, name: "Labour Day", date: "2025-05-01" },
      { id: 3, name: "New Year", date: "2025-01-01" },
    ]);
    expect(groups.map((group) => [group.year, group.holidays.map((holiday) => holiday.name)])).toEqual([
      ["2025", ["New Year", "Labour Day"]],
      ["2024", ["Boxing Day"]],
    ]);
  });
});

describe("template names", () => {
  const valid = { title: "T", message: "M", type: "info", priority: "normal" };
  it.each([
    ["Weekly-Report_2 x", null],
    ["", "Template name is required"],
    ["a".repeat(51), "Template name must be 50 characters or less"],
    ["Alert!", "Template name can only contain letters, numbers, spaces, hyphens, and underscores"],
  ])("%j", (name, error) => {
    const result = templateSchema.safeParse({ ...valid, name });
    expect(result.success ? null : result.error.issues[0].message).toBe(error);
  });

  it.each([
    ["Weekly-Report", undefined, true],
    ["weekly-report", "Weekly-Report", false],
    ["Weekly-Reports", "Weekly-Report", true],
  ])("%s renamed from %s needs a check: %s", (name, original, check) => {
    expect(needsNameCheck(name, original)).toBe(check);
  });

  it("finds a taken name without regard to case, ignoring the template itself", () => {
    const others = [{ id: 1, name: "weekly-report" }];
    expect(nameTaken("Weekly-Report", others)).toBe(true);
    expect(nameTaken("Weekly-Report", others, 1)).toBe(false);
  });
});
