import { startOfDay } from "date-fns";
import type { TimelineItem } from "../api/ticketTypes";

export interface TimelineDay {
  day: Date;
  items: TimelineItem[];
}

/** Items (oldest first) grouped by the local calendar day they were created on. */
export function groupByDay(items: TimelineItem[]): TimelineDay[] {
  const days: TimelineDay[] = [];
  for (const item of items) {
    const day = startOfDay(new Date(item.date_created));
    const last = days.at(-1);
    if (last && last.day.getTime() === day.getTime()) last.items.push(item);
    else days.push({ day, items: [item] });
  }
  return days;
}
