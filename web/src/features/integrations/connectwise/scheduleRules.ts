import type { Frequency, SyncSchedule, SyncSettings, Weekday } from "./connectwiseTypes";

export const FREQUENCIES: { value: Frequency; label: string }[] = [
  { value: "every_2_hours", label: "Every 2 hours" },
  { value: "every_6_hours", label: "Every 6 hours" },
  { value: "daily", label: "Daily" },
  { value: "weekly", label: "Weekly" },
  { value: "monthly", label: "Monthly" },
];

export const WEEKDAYS: { value: Weekday; label: string }[] = [
  { value: "sunday", label: "Sunday" },
  { value: "monday", label: "Monday" },
  { value: "tuesday", label: "Tuesday" },
  { value: "wednesday", label: "Wednesday" },
  { value: "thursday", label: "Thursday" },
  { value: "friday", label: "Friday" },
  { value: "saturday", label: "Saturday" },
];

const twoDigits = (value: number) => String(value).padStart(2, "0");

/** The 96 quarter hours of the day: value "HH:MM", label on the 12-hour clock. */
export const QUARTER_HOURS: { value: string; label: string }[] = Array.from({ length: 96 }, (_, index) => {
  const hour = Math.floor(index / 4);
  const minute = (index % 4) * 15;
  const clockHour = hour % 12 === 0 ? 12 : hour % 12;
  return { value: `${twoDigits(hour)}:${twoDigits(minute)}`, label: `${clockHour}:${twoDigits(minute)} ${hour < 12 ? "AM" : "PM"}` };
});

export const browserTimeZone = () => Intl.DateTimeFormat().resolvedOptions().timeZone;

export function newSchedule(frequency: Frequency, timezone = browserTimeZone()): SyncSchedule {
  return {
    frequency,
    time: "03:00",
    timezone,
    ...(frequency === "weekly" ? { day_of_week: "sunday" as const } : {}),
    ...(frequency === "monthly" ? { day_of_month: 1 } : {}),
  };
}

/** A new schedule for `frequency` that keeps the time and time zone of `current`. */
export const withFrequency = (current: SyncSchedule, frequency: Frequency): SyncSchedule => ({
  ...newSchedule(frequency, current.timezone),
  time: current.time,
});

/** A schedule as sent and compared: absent day fields are null. */
export const settledSchedule = (schedule: SyncSchedule): SyncSchedule => ({
  frequency: schedule.frequency,
  time: schedule.time,
  timezone: schedule.timezone,
  day_of_week: schedule.day_of_week ?? null,
  day_of_month: schedule.day_of_month ?? null,
});

export type ScheduleChoice = Pick<
  SyncSettings,
  "full_sync_enabled" | "full_sync_schedule" | "partial_sync_enabled" | "partial_sync_schedule"
>;

/** What "Save Sync Schedule" sends: a disabled sync sends no schedule. */
export function scheduleChoice(settings: ScheduleChoice): ScheduleChoice {
  const scheduleIf = (enabled: boolean, schedule: SyncSchedule | null) => (enabled && schedule ? settledSchedule(schedule) : null);
  return {
    full_sync_enabled: settings.full_sync_enabled,
    full_sync_schedule: scheduleIf(settings.full_sync_enabled, settings.full_sync_schedule),
    partial_sync_enabled: settings.partial_sync_enabled,
    partial_sync_schedule: scheduleIf(settings.partial_sync_enabled, settings.partial_sync_schedule),
  };
}

export const scheduleSnapshot = (settings: ScheduleChoice) => JSON.stringify(scheduleChoice(settings));

export function ordinal(day: number): string {
  const lastTwo = day % 100;
  const last = day % 10;
  if (last === 1 && lastTwo !== 11) return `${day}st`;
  if (last === 2 && lastTwo !== 12) return `${day}nd`;
  if (last === 3 && lastTwo !== 13) return `${day}rd`;
  return `${day}th`;
}

export const timeLabel = (time: string) => QUARTER_HOURS.find((entry) => entry.value === time)?.label ?? time;

export function describeSchedule(schedule: SyncSchedule): string {
  const time = timeLabel(schedule.time);
  switch (schedule.frequency) {
    case "every_2_hours":
      return `Every 2 hours from ${time}`;
    case "every_6_hours":
      return `Every 6 hours from ${time}`;
    case "daily":
      return `Daily at ${time}`;
    case "weekly":
      return `Weekly on ${WEEKDAYS.find((day) => day.value === schedule.day_of_week)?.label ?? "Sunday"} at ${time}`;
    case "monthly":
      return `Monthly on the ${ordinal(schedule.day_of_month ?? 1)} at ${time}`;
    default:
      return "";
  }
}

/** "Starting at" for the repeating frequencies, else "Time". */
export const timeFieldLabel = (frequency: Frequency) => (frequency.startsWith("every_") ? "Starting at" : "Time");
