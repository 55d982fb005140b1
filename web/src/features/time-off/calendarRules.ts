import { eachDayOfInterval, endOfMonth, endOfWeek, format, isSameDay, isSameMonth, startOfDay, startOfMonth, startOfWeek } from "date-fns";
import type { CalendarEvent } from "./calendarEvent";
import type { ApproverData } from "./ptoServiceTypes";

export interface GridDay {
  date: Date;
  inMonth: boolean;
  isToday: boolean;
  events: CalendarEvent[];
}

/** Sunday on or before the 1st to Saturday on or after the last day, as local dates. */
export function gridBounds(month: Date): { first: Date; last: Date } {
  return { first: startOfWeek(startOfMonth(month)), last: endOfWeek(endOfMonth(month)) };
}

/** The window asked of the back end, as local calendar dates. */
export function gridWindow(month: Date): { startDate: string; endDate: string } {
  const { first, last } = gridBounds(month);
  return { startDate: format(first, "yyyy-MM-dd"), endDate: format(last, "yyyy-MM-dd") };
}

/** Whether the event's local calendar days, from the start's day to the end's day, include `day`. */
export function coversDay(event: CalendarEvent, day: Date): boolean {
  const target = startOfDay(day).getTime();
  return startOfDay(event.start).getTime() <= target && target <= startOfDay(event.end).getTime();
}

export const eventsOnDay = (events: CalendarEvent[], day: Date) => events.filter((event) => coversDay(event, day));

export function monthGrid(month: Date, events: CalendarEvent[], now: Date): GridDay[] {
  const { first, last } = gridBounds(month);
  return eachDayOfInterval({ start: first, end: last }).map((date) => ({
    date,
    inMonth: isSameMonth(date, month),
    isToday: isSameDay(date, now),
    events: eventsOnDay(events, date),
  }));
}

export interface Viewer {
  uuid?: string;
  role?: string;
}

export function mayOpenEvent(event: CalendarEvent, viewer: Viewer | null, approver: ApproverData): boolean {
  if (viewer?.role === "ADMIN" || viewer?.role === "MEMBER_ADMIN") return true;
  if (viewer?.uuid !== undefined && viewer.uuid === event.user.id) return true;
  return approver.isBackupApprover || approver.approvableEmployeeIds.includes(event.user.id);
}

export const isAdminViewer = (viewer: Viewer | null) => viewer?.role === "ADMIN" || viewer?.role === "MEMBER_ADMIN";

/** Narrow rows shrink with the content width, between 0.8 and 1. */
export function rowScale(contentWidth: number): number {
  return Math.min(1, Math.max(0.8, contentWidth / 550));
}
