import { afterEach, describe, expect, it } from "vitest";
import type { CalendarEvent } from "./calendarEvent";
import { coversDay, gridWindow, mayOpenEvent, monthGrid, rowScale } from "./calendarRules";

const zoneAtStart = process.env.TZ;
afterEach(() => {
  process.env.TZ = zoneAtStart;
});

function event(start: Date, end: Date, userId = "u-robin"): CalendarEvent {
  return {
    id: "1",
    title: "",
    start,
    end,
    color: "blue",
    user: { id: userId, name: "Robin" },
    status: "approved",
    type: "vacation",
    created: null,
    isBonus: false,
    reason: "",
  };
}

describe("month grid", () => {
  it.each(["Pacific/Kiritimati", "Pacific/Pago_Pago", "UTC"])("June 2026 asks 2026-05-31 to 2026-07-04 in %s", (zone) => {
    process.env.TZ = zone;
    expect(gridWindow(new Date(2026, 5, 15))).toEqual({ startDate: "2026-05-31", endDate: "2026-07-04" });
  });

  it.each(["Pacific/Kiritimati", "Pacific/Pago_Pago"])("runs Sunday to Saturday with local days in %s", (zone) => {
    process.env.TZ = zone;
    const days = monthGrid(new Date(2026, 5, 1), [], new Date(2026, 5, 10, 23, 30));
    expect(days).toHaveLength(35);
    expect(days[0]!.date.getDay()).toBe(0);
    expect(days[34]!.date.getDay()).toBe(6);
    expect(days.filter((day) => day.inMonth)).toHaveLength(30);
    expect(days.filter((day) => day.isToday).map((day) => day.date.getDate())).toEqual([10]);
  });

  it("places an event on each local day from its start's day to its end's day", () => {
    process.env.TZ = "America/Chicago";
    const trip = event(new Date(2026, 5, 3, 17), new Date(2026, 5, 5, 8));
    const days = monthGrid(new Date(2026, 5, 1), [trip], new Date(2026, 5, 1));
    expect(days.filter((day) => day.events.length > 0).map((day) => day.date.getDate())).toEqual([3, 4, 5]);
    expect(coversDay(trip, new Date(2026, 5, 5, 23, 59))).toBe(true);
  });
});

describe("who may open an event", () => {
  const none = { isBackupApprover: false, approvableEmployeeIds: [] };
  it.each([
    { who: "an ADMIN", viewer: { uuid: "u-ann", role: "ADMIN" }, approver: none, may: true },
    { who: "a MEMBER_ADMIN", viewer: { uuid: "u-ann", role: "MEMBER_ADMIN" }, approver: none, may: true },
    { who: "a CLIENT_ADMIN", viewer: { uuid: "u-ann", role: "CLIENT_ADMIN" }, approver: none, may: false },
    { who: "the requester", viewer: { uuid: "u-robin", role: "MEMBER" }, approver: none, may: true },
    {
      who: "a backup approver",
      viewer: { uuid: "u-ann", role: "MEMBER" },
      approver: { isBackupApprover: true, approvableEmployeeIds: [] },
      may: true,
    },
    {
      who: "the requester's approver",
      viewer: { uuid: "u-ann", role: "MEMBER" },
      approver: { isBackupApprover: false, approvableEmployeeIds: ["u-robin"] },
      may: true,
    },
    { who: "another member", viewer: { uuid: "u-zoe", role: "MEMBER" }, approver: none, may: false },
  ])("$who: $may", ({ viewer, approver, may }) => {
    expect(mayOpenEvent(event(new Date(), new Date()), viewer, approver)).toBe(may);
  });
});

describe("narrow row scale", () => {
  it.each([
    { width: 300, scale: 0.8 },
    { width: 495, scale: 0.9 },
    { width: 650, scale: 1 },
  ])("$width px gives $scale", ({ width, scale }) => {
    expect(rowScale(width)).toBeCloseTo(scale);
  });
});
