import { describe, expect, it } from "vitest";
import { DEFAULT_SETTINGS, hasUnsavedChanges, settingsPayload, wholeNumberOrOne, withDefaults } from "./settingsRules";

const saved = { ...DEFAULT_SETTINGS, backup_approvers: ["a@x.test", "b@x.test"] };

describe("unsaved settings", () => {
  it.each([
    { name: "the same copy", working: saved, changed: false },
    { name: "lists in another order", working: { ...saved, backup_approvers: ["b@x.test", "a@x.test"] }, changed: false },
    { name: "a list with one removed", working: { ...saved, backup_approvers: ["a@x.test"] }, changed: true },
    { name: "a list with a repeated entry swapped", working: { ...saved, backup_approvers: ["a@x.test", "a@x.test"] }, changed: true },
    { name: "another threshold", working: { ...saved, approval_threshold: 6 }, changed: true },
    {
      name: "another reminder time",
      working: { ...saved, reminder_schedule: { ...saved.reminder_schedule, time: "09:00" } },
      changed: true,
    },
  ])("$name: $changed", ({ working, changed }) => {
    expect(hasUnsavedChanges(working, saved)).toBe(changed);
  });
});

describe("saved settings", () => {
  it.each([
    { frequency: "weekly" as const, schedule: { frequency: "weekly", time: "08:00", day_of_week: "friday" } },
    { frequency: "daily" as const, schedule: { frequency: "daily", time: "08:00" } },
  ])("$frequency reminders send $schedule", ({ frequency, schedule }) => {
    const payload = settingsPayload({ ...saved, reminder_schedule: { frequency, time: "08:00", day_of_week: "friday" } });
    expect(payload.reminder_schedule).toEqual(schedule);
    expect(payload).not.toHaveProperty("timezone_display");
  });

  it("reads a missing day of the week as monday", () => {
    expect(withDefaults({ ...saved, reminder_schedule: { frequency: "daily", time: "07:00" } }).reminder_schedule.day_of_week).toBe(
      "monday",
    );
  });

  it.each([
    { text: "12", value: 12 },
    { text: "", value: 1 },
    { text: "abc", value: 1 },
  ])("'$text' becomes $value", ({ text, value }) => {
    expect(wholeNumberOrOne(text)).toBe(value);
  });
});
