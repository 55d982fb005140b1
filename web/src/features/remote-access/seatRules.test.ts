import { describe, expect, it } from "vitest";
import {
  getAvailableSlotsCount,
  getInUseSlotCount,
  hasAvailableSlots,
  licensedUserCount,
  licenseStatus,
  toReleasedLicenses,
  usersWithSeatCount,
  buildLicenses,
} from "./seatRules";
import type { BillingSummary, ReleasedLicense, SeatSlot, UserAssignments } from "./types";

const slot = (id: number, userId: number | null, lastFreed: string | null = null): SeatSlot => ({
  id,
  slot_number: id,
  is_available: userId === null,
  current_user_id: userId,
  created_at: `2026-12-0${id}T10:00:00Z`,
  last_freed_at: lastFreed,
});

const withSlots: BillingSummary = {
  available_slots: 0,
  in_use_slots: 3,
  slots: [slot(1, 7), slot(2, 7), slot(3, 8), slot(4, null, "2026-12-01T00:00:00Z"), slot(5, null)],
};
const countsOnly: BillingSummary = { available_slots: 2, in_use_slots: 5 };

describe("seat arithmetic", () => {
  it.each([
    ["no summary", null, 0, 0, false],
    ["slot list", withSlots, 3, 1, true],
    ["counts only", countsOnly, 5, 2, true],
    ["empty counts", {}, 0, 0, false],
    ["more free slots in the summary than freed ones", { ...withSlots, available_slots: 4 }, 3, 4, true],
  ])("%s", (_name, summary, inUse, available, any) => {
    expect(getInUseSlotCount(summary)).toBe(inUse);
    expect(getAvailableSlotsCount(summary)).toBe(available);
    expect(hasAvailableSlots(summary)).toBe(any);
  });

  it("builds one licence per user from occupied slots", () => {
    const licenses = buildLicenses(withSlots.slots!);
    expect(licenses.map((licence) => [licence.user_id, licence.assigned_devices_count, licence.start_date])).toEqual([
      [7, 2, "2026-12-01T10:00:00Z"],
      [8, 1, "2026-12-03T10:00:00Z"],
    ]);
    expect(licenses[0]!.end_date).toBe("2026-12-31T10:00:00.000Z");
  });

  it.each([
    ["in-use count from the summary", withSlots, 3],
    ["active licences without the count", { slots: withSlots.slots }, 2],
    ["nothing before a summary", null, 0],
  ])("licensed users: %s", (_name, summary, expected) => {
    expect(licensedUserCount(summary, summary?.slots ? buildLicenses(summary.slots) : [])).toBe(expected);
  });

  it("counts users with a seat from the slots, else from the assignment store", () => {
    expect(usersWithSeatCount(withSlots, {})).toBe(2);
    expect(usersWithSeatCount(countsOnly, { "1": [], "2": [] })).toBe(2);
  });
});

describe("licence status", () => {
  const now = new Date(2026, 11, 17, 12);
  const released = (userId: number, removedAt: string): ReleasedLicense => ({
    user_id: userId,
    computer_id: 1,
    removed_at: removedAt,
    expires_at: removedAt,
  });
  const computer = { id: 1, computer_name: "PC", is_online: true, operating_system: "Windows", network_address: "10.0.0.1" };

  it.each<[string, number, UserAssignments, ReleasedLicense[], string]>([
    ["holds an occupied slot", 7, {}, [], "active"],
    ["assigned in the store", 9, { "9": [computer] }, [], "active"],
    ["released this month", 9, {}, [released(9, new Date(2026, 11, 2).toISOString())], "released"],
    ["released last month", 9, {}, [released(9, new Date(2026, 10, 28).toISOString())], "none"],
    ["released in this month a year ago", 9, {}, [released(9, new Date(2025, 11, 2).toISOString())], "none"],
    ["an unreadable release date counts as now", 9, {}, [released(9, "soon")], "released"],
    ["another user's release", 9, {}, [released(3, new Date(2026, 11, 2).toISOString())], "none"],
  ])("%s", (_name, userId, assignments, releasedList, expected) => {
    expect(licenseStatus(userId, withSlots, assignments, releasedList, now)).toBe(expected);
  });
});

describe("released licences", () => {
  const now = new Date("2026-12-17T00:00:00Z");
  it("keeps well-formed entries and dates missing or bad times from now", () => {
    const entries = [
      { id: 1, user_id: 2, computer_id: 3, revoked_at: "2026-12-01T00:00:00Z" },
      { id: 2, user_id: 4, computer_id: 5 },
      { id: 3, user_id: 6, computer_id: 7, revoked_at: "never" },
      { id: "4", user_id: 8, computer_id: 9 },
      null,
    ];
    expect(toReleasedLicenses(entries, now)).toEqual([
      { user_id: 2, computer_id: 3, removed_at: "2026-12-01T00:00:00.000Z", expires_at: "2026-12-31T00:00:00.000Z" },
      { user_id: 4, computer_id: 5, removed_at: "2026-12-17T00:00:00.000Z", expires_at: "2027-01-16T00:00:00.000Z" },
      { user_id: 6, computer_id: 7, removed_at: "2026-12-17T00:00:00.000Z", expires_at: "2027-01-16T00:00:00.000Z" },
    ]);
  });
});
