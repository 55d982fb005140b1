import type { BillingSummary, LicenseRecord, LicenseStatus, ReleasedLicense, SeatSlot, UserAssignments } from "./types";

const THIRTY_DAYS_MS = 30 * 24 * 60 * 60 * 1000;

const occupied = (slot: SeatSlot) => !slot.is_available && slot.current_user_id !== null;
const freedAndFree = (slot: SeatSlot) => slot.current_user_id === null && slot.last_freed_at !== null;

export function getInUseSlotCount(summary: BillingSummary | null): number {
  if (!summary) return 0;
  if (summary.slots) return summary.slots.filter((slot) => slot.current_user_id !== null).length;
  return summary.in_use_slots ?? 0;
}

export function getAvailableSlotsCount(summary: BillingSummary | null): number {
  if (!summary) return 0;
  const available = summary.available_slots ?? 0;
  if (!summary.slots) return available;
  return Math.max(available, summary.slots.filter(freedAndFree).length);
}

export function hasAvailableSlots(summary: BillingSummary | null): boolean {
  if (!summary) return false;
  return (summary.available_slots ?? 0) > 0 || (summary.slots ?? []).some(freedAndFree);
}

/** One active licence per user holding at least one occupied slot. */
export function buildLicenses(slots: SeatSlot[]): LicenseRecord[] {
  const byUser = new Map<string, SeatSlot[]>();
  for (const slot of slots.filter(occupied)) {
    const key = String(slot.current_user_id);
    byUser.set(key, [...(byUser.get(key) ?? []), slot]);
  }
  return [...byUser.entries()].map(([key, held]) => {
    const start = held[0]!.created_at;
    return {
      user_id: Number.parseInt(key, 10),
      status: "active",
      start_date: start,
      end_date: new Date(new Date(start).getTime() + THIRTY_DAYS_MS).toISOString(),
      revoked_at: null,
      assigned_devices_count: held.length,
    };
  });
}

/** The header's licensed-user figure. */
export function licensedUserCount(summary: BillingSummary | null, licenses: LicenseRecord[]): number {
  if (!summary) return 0;
  if (summary.in_use_slots !== undefined) return summary.in_use_slots;
  return licenses.filter((licence) => licence.status === "active" && !licence.revoked_at).length;
}

export function usersWithSeatCount(summary: BillingSummary | null, assignments: UserAssignments): number {
  if (summary?.slots) return new Set(summary.slots.filter(occupied).map((slot) => slot.current_user_id)).size;
  return Object.keys(assignments).length;
}

export function holdsOccupiedSlot(summary: BillingSummary | null, userId: number): boolean {
  return (summary?.slots ?? []).some((slot) => occupied(slot) && slot.current_user_id === userId);
}

function parsedOrNow(text: string, now: Date): Date {
  const date = new Date(text);
  return Number.isNaN(date.getTime()) ? now : date;
}

export function releasedThisMonth(released: ReleasedLicense[], userId: number, now = new Date()): boolean {
  return released.some((licence) => {
    if (licence.user_id !== userId) return false;
    const removed = parsedOrNow(licence.removed_at, now);
    return removed.getMonth() === now.getMonth() && removed.getFullYear() === now.getFullYear();
  });
}

export function licenseStatus(
  userId: number,
  summary: BillingSummary | null,
  assignments: UserAssignments,
  released: ReleasedLicense[],
  now = new Date(),
): LicenseStatus {
  if (holdsOccupiedSlot(summary, userId) || (assignments[String(userId)]?.length ?? 0) > 0) return "active";
  return releasedThisMonth(released, userId, now) ? "released" : "none";
}

const isRevoked = (entry: unknown): entry is { user_id: number; computer_id: number; id: number; revoked_at?: unknown } =>
  typeof entry === "object" &&
  entry !== null &&
  ["id", "user_id", "computer_id"].every((key) => typeof (entry as Record<string, unknown>)[key] === "number");

/** The back end's revoked assignments as released licences; malformed entries are skipped. */
export function toReleasedLicenses(entries: unknown[], now = new Date()): ReleasedLicense[] {
  return entries.filter(isRevoked).map((entry) => {
    let removed = now;
    if (typeof entry.revoked_at === "string" && entry.revoked_at) {
      const parsed = new Date(entry.revoked_at);
      if (Number.isNaN(parsed.getTime())) console.error("Invalid date: ", entry.revoked_at);
      else removed = parsed;
    }
    return {
      user_id: entry.user_id,
      computer_id: entry.computer_id,
      removed_at: removed.toISOString(),
      expires_at: new Date(removed.getTime() + THIRTY_DAYS_MS).toISOString(),
    };
  });
}
