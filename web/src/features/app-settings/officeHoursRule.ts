export interface DailyHours {
  day: string;
  start: string;
  end: string;
}
export interface OfficeHoursConfig {
  timezone?: string | null;
  daily_hours?: DailyHours[];
}
export interface Holiday {
  date: string;
  all_day: boolean;
  start_time?: string | null;
  end_time?: string | null;
}

function minutesOf(hhmm: string | null | undefined): number | null {
  const match = /^(\d{1,2}):(\d{2})/.exec(hhmm ?? "");
  return match ? Number(match[1]) * 60 + Number(match[2]) : null;
}

interface ZonedMoment {
  weekday: string;
  date: string;
  minutes: number;
}

function zonedMoment(now: Date, timeZone: string): ZonedMoment {
  const parts = new Intl.DateTimeFormat("en-US", {
    timeZone,
    weekday: "long",
    year: "numeric",
    month: "2-digit",
    day: "2-digit",
    hour: "2-digit",
    minute: "2-digit",
    hourCycle: "h23",
  }).formatToParts(now);
  const part = (type: Intl.DateTimeFormatPartTypes) => parts.find((p) => p.type === type)?.value ?? "";
  return {
    weekday: part("weekday").toLowerCase(),
    date: `${part("year")}-${part("month")}-${part("day")}`,
    minutes: Number(part("hour")) * 60 + Number(part("minute")),
  };
}

const within = (minutes: number, start: number | null, end: number | null) =>
  start !== null && end !== null && start <= minutes && minutes < end;

/** Whether the office is open at `now`, in the configuration's own time zone. */
export function isOfficeOpenAt(config: OfficeHoursConfig | null, holidays: Holiday[], now: Date = new Date()): boolean {
  if (!config?.timezone) return false;
  let moment: ZonedMoment;
  try {
    moment = zonedMoment(now, config.timezone);
  } catch {
    return false; // unknown time zone
  }
  const today = config.daily_hours?.find((entry) => entry.day === moment.weekday);
  if (!today || !within(moment.minutes, minutesOf(today.start), minutesOf(today.end))) return false;
  for (const holiday of holidays) {
    if (holiday.date !== moment.date) continue;
    if (holiday.all_day) return false;
    if (holiday.start_time && holiday.end_time && within(moment.minutes, minutesOf(holiday.start_time), minutesOf(holiday.end_time))) {
      return false;
    }
  }
  return true;
}
