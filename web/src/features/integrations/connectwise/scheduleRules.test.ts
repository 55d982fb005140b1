import { describe, expect, it } from "vitest";
import { describeSchedule, newSchedule, ordinal, QUARTER_HOURS, scheduleSnapshot, withFrequency } from "./scheduleRules";
import { durationText, statusText } from "./runText";

const zone = "Europe/Berlin";

describe("schedules", () => {
  it("labels the quarter hours on the 12-hour clock", () => {
    expect(QUARTER_HOURS).toHaveLength(96);
    expect([0, 1, 47, 48, 95].map((index) => QUARTER_HOURS[index])).toEqual([
      { value: "00:00", label: "12:00 AM" },
      { value: "00:15", label: "12:15 AM" },
      { value: "11:45", label: "11:45 AM" },
      { value: "12:00", label: "12:00 PM" },
      { value: "23:45", label: "11:45 PM" },
    ]);
  });

  it("keeps the time and zone when the frequency changes, and resets the day", () => {
    const weekly = { ...newSchedule("weekly", zone), time: "21:15", day_of_week: "friday" as const };
    const monthly = withFrequency(weekly, "monthly");
    expect(monthly).toEqual({ frequency: "monthly", time: "21:15", timezone: zone, day_of_month: 1 });
    expect(withFrequency(monthly, "weekly")).toEqual({ frequency: "weekly", time: "21:15", timezone: zone, day_of_week: "sunday" });
  });

  it.each([
    ["a disabled sync's schedule is ignored", { full_sync_schedule: null }, true],
    [
      "absent day fields equal null ones",
      { partial_sync_schedule: { ...newSchedule("daily", zone), day_of_week: null, day_of_month: null } },
      true,
    ],
    ["a changed time differs", { partial_sync_schedule: { ...newSchedule("daily", zone), time: "04:00" } }, false],
    ["a switch differs", { full_sync_enabled: true, full_sync_schedule: newSchedule("daily", zone) }, false],
  ])("snapshot: %s", (_case, change, equal) => {
    const stored = {
      full_sync_enabled: false,
      full_sync_schedule: newSchedule("weekly", zone),
      partial_sync_enabled: true,
      partial_sync_schedule: newSchedule("daily", zone),
    };
    expect(scheduleSnapshot({ ...stored, ...change }) === scheduleSnapshot(stored)).toBe(equal);
  });

  it.each([
    [1, "1st"],
    [2, "2nd"],
    [3, "3rd"],
    [4, "4th"],
    [11, "11th"],
    [12, "12th"],
    [13, "13th"],
    [21, "21st"],
    [22, "22nd"],
    [23, "23rd"],
    [28, "28th"],
  ])("ordinal %i is %s", (day, text) => {
    expect(ordinal(day)).toBe(text);
  });

  it.each([
    [{ frequency: "every_2_hours", time: "00:30" }, "Every 2 hours from 12:30 AM"],
    [{ frequency: "every_6_hours", time: "06:00" }, "Every 6 hours from 6:00 AM"],
    [{ frequency: "daily", time: "13:45" }, "Daily at 1:45 PM"],
    [{ frequency: "weekly", time: "03:00", day_of_week: "tuesday" }, "Weekly on Tuesday at 3:00 AM"],
    [{ frequency: "weekly", time: "03:00" }, "Weekly on Sunday at 3:00 AM"],
    [{ frequency: "monthly", time: "03:00", day_of_month: 22 }, "Monthly on the 22nd at 3:00 AM"],
    [{ frequency: "monthly", time: "03:07", day_of_month: 11 }, "Monthly on the 11th at 03:07"],
    [{ frequency: "yearly", time: "03:00" }, ""],
  ])("describes %j", (schedule, text) => {
    expect(describeSchedule({ timezone: zone, ...schedule } as never)).toBe(text);
  });
});

describe("run texts", () => {
  it.each([
    [null, "-"],
    [0.4, "0s"],
    [59.6, "60s"],
    [60, "1m 0s"],
    [125.4, "2m 5s"],
  ])("duration %j", (seconds, text) => {
    expect(durationText(seconds)).toBe(text);
  });

  it.each([
    ["success", "Success"],
    ["partial_success", "Partial success"],
    ["completed_with_errors", "Completed with_errors"],
  ])("status %s", (status, text) => {
    expect(statusText(status)).toBe(text);
  });
});
