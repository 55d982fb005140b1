import type { Tone } from "../shared/formats";

function hms(seconds: number): string {
  const whole = Math.floor(seconds);
  const h = Math.floor(whole / 3600);
  const m = Math.floor((whole % 3600) / 60);
  const s = whole % 60;
  return h > 0 ? `${h}h ${m}m ${s}s` : `${m}m ${s}s`;
}

/** Grouped history: a zero-second call still shows "0m 0s". */
export function groupedDuration(seconds: number | null | undefined): string {
  return seconds === null || seconds === undefined || seconds < 0 ? "N/A" : hms(seconds);
}

/** First-generation records: zero means no figure. */
export function recordDuration(seconds: number | null | undefined): string {
  return !seconds ? "N/A" : hms(seconds);
}

export function dispositionTone(disposition: string | null | undefined): Tone {
  switch (disposition) {
    case "answered":
      return "primary";
    case "abandoned":
    case "error":
      return "destructive";
    case "timeout":
      return "muted";
    default:
      return "outline";
  }
}

/** "m:ss" of a player's or a transcript's milliseconds. */
export function transcriptTime(milliseconds: number): string {
  const seconds = Math.floor(milliseconds / 1000);
  return `${Math.floor(seconds / 60)}:${String(seconds % 60).padStart(2, "0")}`;
}

/** Only an http(s) address becomes a link; anything else could run script or reach local files. */
export function isWebAddress(address: string | null | undefined): address is string {
  if (!address) return false;
  try {
    const { protocol } = new URL(address);
    return protocol === "http:" || protocol === "https:";
  } catch {
    return false;
  }
}
