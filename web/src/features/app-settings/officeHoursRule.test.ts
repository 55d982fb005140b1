import { describe, expect, it } from "vitest";
import { isOfficeOpenAt, type Holiday, type OfficeHoursConfig } from "./officeHoursRule";

const mondays = (timezone: string): OfficeHoursConfig => ({ timezone, daily_hours: [{ day: "monday", start: "09:00", end: "17:00" }] });
const lunch: Holiday = { date: "2026-03-02", all_day: false, start_time: "12:00", end_time: "13:00" };
const allDay: Holiday = { date: "2026-03-02", all_day: true };

// 2026-03-02 is a Monday.
describe("OfficeHoursRule", () => {
  it.each([
    { at: "2026-03-02T16:59:00Z", zone: "UTC", holidays: [], open: true },
    { at: "2026-03-02T17:00:00Z", zone: "UTC", holidays: [], open: false },
    { at: "2026-03-02T08:59:00Z", zone: "UTC", holidays: [], open: false },
    { at: "2026-03-02T12:30:00Z", zone: "UTC", holidays: [allDay], open: false },
    { at: "2026-03-02T12:30:00Z", zone: "UTC", holidays: [lunch], open: false },
    { at: "2026-03-02T13:00:00Z", zone: "UTC", holidays: [lunch], open: true },
    { at: "2026-03-03T12:30:00Z", zone: "UTC", holidays: [], open: false },
    // 21:59 UTC is 16:59 on Monday in New York (EST, UTC-5)
    { at: "2026-03-02T21:59:00Z", zone: "America/New_York", holidays: [], open: true },
    { at: "2026-03-02T14:30:00Z", zone: "America/New_York", holidays: [], open: true },
    // 23:30 UTC Sunday is 09:30 Monday in Sydney (AEDT, UTC+11)
    { at: "2026-03-01T22:30:00Z", zone: "Australia/Sydney", holidays: [], open: true },
    { at: "2026-03-02T22:30:00Z", zone: "Australia/Sydney", holidays: [], open: false },
  ])("$at in $zone is open: $open", ({ at, zone, holidays, open }) => {
    expect(isOfficeOpenAt(mondays(zone), holidays, new Date(at))).toBe(open);
  });

  it.each([
    { case: "no configuration", config: null },
    { case: "no time zone", config: { daily_hours: [{ day: "monday", start: "00:00", end: "23:59" }] } },
    { case: "an unknown time zone", config: { timezone: "Mars/Olympus", daily_hours: [{ day: "monday", start: "00:00", end: "23:59" }] } },
    { case: "an end not after its start", config: { timezone: "UTC", daily_hours: [{ day: "monday", start: "17:00", end: "09:00" }] } },
  ])("is closed with $case", ({ config }) => {
    expect(isOfficeOpenAt(config, [], new Date("2026-03-02T12:00:00Z"))).toBe(false);
  });
});
