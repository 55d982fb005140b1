export interface WorkHour {
  id?: number;
  day_of_week: number;
  start_time?: string | null;
  end_time?: string | null;
}

export interface Holiday {
  id: number;
  name: string;
  date: string;
}

export const WEEKDAY_NAMES = ["Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"];

/** Seven days, Monday first (day 0), with the stored hours laid over them; missing times stay empty. */
export function weekOf(hours: WorkHour[]): { day: string; start: string; end: string }[] {
  return WEEKDAY_NAMES.map((day, index) => {
    const stored = hours.find((entry) => entry.day_of_week === index);
    return { day, start: stored?.start_time ?? "", end: stored?.end_time ?? "" };
  });
}

/** Holidays by year (the date's first four characters), newest year first, each year oldest date first. */
export function holidaysByYear(holidays: Holiday[]): { year: string; holidays: Holiday[] }[] {
  const sorted = [...holidays].sort((a, b) => a.date.localeCompare(b.date));
  const years = [...new Set(sorted.map((holiday) => holiday.date.slice(0, 4)))].sort().reverse();
  return years.map((year) => ({ year, holidays: sorted.filter((holiday) => holiday.date.startsWith(year)) }));
}
