import { formatDistance } from "date-fns";

/** The list's time of last activity: seconds under a minute, else the distance in words. */
export function listTime(when: Date | null, now: Date): string {
  if (!when) return "";
  const seconds = Math.max(0, Math.floor((now.getTime() - when.getTime()) / 1000));
  return seconds < 60 ? `${seconds}s` : formatDistance(when, now);
}
