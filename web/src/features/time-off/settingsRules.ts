import type { PtoSettings } from "./ptoServiceTypes";

export const DEFAULT_SETTINGS: PtoSettings = {
  approval_threshold: 5,
  annual_hours_threshold: 160,
  approval_max_depth: 1,
  notification_emails: [],
  backup_approvers: [],
  reminder_enabled: false,
  reminder_schedule: { frequency: "daily", time: "08:00", day_of_week: "monday" },
  timezone_display: "",
};

export function withDefaults(settings: PtoSettings): PtoSettings {
  return {
    ...DEFAULT_SETTINGS,
    ...settings,
    reminder_schedule: { ...settings.reminder_schedule, day_of_week: settings.reminder_schedule?.day_of_week ?? "monday" },
  };
}

function sameSet(a: string[], b: string[]): boolean {
  const left = new Set(a);
  const right = new Set(b);
  return left.size === right.size && [...left].every((entry) => right.has(entry));
}

export function hasUnsavedChanges(working: PtoSettings, saved: PtoSettings): boolean {
  const w = working.reminder_schedule;
  const s = saved.reminder_schedule;
  return (
    working.approval_threshold !== saved.approval_threshold ||
    working.annual_hours_threshold !== saved.annual_hours_threshold ||
    working.approval_max_depth !== saved.approval_max_depth ||
    working.reminder_enabled !== saved.reminder_enabled ||
    w.frequency !== s.frequency ||
    w.time !== s.time ||
    w.day_of_week !== s.day_of_week ||
    !sameSet(working.notification_emails, saved.notification_emails) ||
    !sameSet(working.backup_approvers, saved.backup_approvers)
  );
}

/** What is saved: the day of the week only for weekly reminders, and never the display-only time zone. */
export function settingsPayload(settings: PtoSettings): Omit<PtoSettings, "timezone_display"> {
  const { frequency, time, day_of_week } = settings.reminder_schedule;
  return {
    approval_threshold: settings.approval_threshold,
    annual_hours_threshold: settings.annual_hours_threshold,
    approval_max_depth: settings.approval_max_depth,
    notification_emails: settings.notification_emails,
    backup_approvers: settings.backup_approvers,
    reminder_enabled: settings.reminder_enabled,
    reminder_schedule: frequency === "weekly" ? { frequency, time, day_of_week } : { frequency, time },
  };
}

/** Number fields: text that is not a number becomes 1. */
export function wholeNumberOrOne(text: string): number {
  const value = Number.parseInt(text, 10);
  return Number.isFinite(value) ? value : 1;
}
