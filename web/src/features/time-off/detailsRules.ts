import { addMonths } from "date-fns";
import type { CalendarEvent } from "./calendarEvent";
import type { PtoFormValues } from "./ptoRequestSchema";
import type { PtoRequestDetails } from "./ptoTypes";
import { typeValueOfLabel } from "./ptoTypes";

export interface DetailsButtons {
  edit: boolean;
  delete: boolean;
  approve: boolean;
  reject: boolean;
  timeEntry: boolean;
}

export function detailsButtons(event: CalendarEvent, userUuid: string | undefined, canApprove: boolean): DetailsButtons {
  const requester = userUuid !== undefined && userUuid === event.user.id;
  const decider = canApprove && !requester;
  return {
    edit: requester || canApprove,
    delete: requester,
    approve: decider && event.status === "pending",
    reject: decider && (event.status === "pending" || event.status === "approved"),
    timeEntry: requester,
  };
}

export interface TimeEntryButton {
  label: string;
  disabled: boolean;
  title?: string;
}

export function timeEntryButton(event: CalendarEvent, details: PtoRequestDetails | null, loading: boolean, now: Date): TimeEntryButton {
  const count = details?.hasTimeEntries ? details.timeEntryCount : 0;
  const label = loading ? "Loading..." : count > 0 ? `Submitted (${count})` : "Time Entry";
  if (loading) return { label, disabled: true };
  if (event.status !== "approved") return { label, disabled: true, title: "Time entries can only be submitted for approved requests" };
  if (event.end > addMonths(now, 4)) {
    return { label, disabled: true, title: "ConnectWise does not accept time entries more than 4 months in advance" };
  }
  if (details?.hasTimeEntries) return { label, disabled: true, title: `Time entries already submitted (${count} entries)` };
  return { label, disabled: false };
}

/** The edit form's starting values; an unknown type stays unchosen rather than becoming vacation. */
export function editDefaults(event: CalendarEvent): Partial<PtoFormValues> {
  return {
    type: typeValueOfLabel(event.type) ?? "",
    isBonus: event.isBonus,
    startDateTime: new Date(event.start.toISOString()),
    endDateTime: new Date(event.end.toISOString()),
    reason: event.reason,
  };
}

/** Hours of one day: 0 to 8; text that is not a number counts 0. */
export function clampHours(text: string | number): number {
  const value = typeof text === "number" ? text : Number.parseFloat(text);
  if (!Number.isFinite(value)) return 0;
  return Math.min(8, Math.max(0, value));
}

export function totalHoursText(hours: number[]): string {
  return hours.reduce((sum, value) => sum + value, 0).toFixed(2);
}

const plural = (count: number, one: string, many: string) => `${count} ${count === 1 ? one : many}`;

export function timeEntriesCreatedText(entries: number, hours: number): string {
  return `${plural(entries, "time entry", "time entries")} added with ${plural(hours, "total hour", "total hours")}`;
}
