import { format, isSameDay, isSameMonth, isSameYear } from "date-fns";

/** The shortest range text that still names both ends unambiguously. */
export function rangeText(start: Date, end: Date): string {
  if (isSameDay(start, end)) return format(start, "MMM d, yyyy");
  if (isSameMonth(start, end)) return `${format(start, "MMM d")} - ${format(end, "d, yyyy")}`;
  if (isSameYear(start, end)) return `${format(start, "MMM d")} - ${format(end, "MMM d, yyyy")}`;
  return `${format(start, "MMM d, yyyy")} - ${format(end, "MMM d, yyyy")}`;
}

export const daysText = (count: number) => `${count} ${count === 1 ? "day" : "days"}`;

/** The consecutive count is worth showing only when it reaches past this request. */
export const consecutiveText = (total: number, consecutive: number) => (consecutive > total ? `(${consecutive} consecutive)` : null);

export const usageYears = (now: Date) => [now.getFullYear(), now.getFullYear() - 1, now.getFullYear() - 2];

export const hoursAsDays = (hours: number) => `(${(hours / 8).toFixed(1)} days)`;
