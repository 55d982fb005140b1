import { messageOf } from "@/lib/api/conventions";

/** The error's message as the HTTP client reports it. */
export const failureMessage = (error: unknown) => messageOf(error, "Unknown error");

/** Local date-time, or "N/A" without a readable value. */
export function localDateTime(value: string | null | undefined): string {
  if (!value) return "N/A";
  const date = new Date(value);
  return Number.isNaN(date.getTime()) ? "N/A" : date.toLocaleString();
}

export function localTime(value: string | null | undefined): string {
  if (!value) return "N/A";
  const date = new Date(value);
  return Number.isNaN(date.getTime()) ? "N/A" : date.toLocaleTimeString();
}

export const capitalised = (text: string) => (text ? text[0].toUpperCase() + text.slice(1) : text);

/** "m:ss" of whole seconds. */
export function clockText(seconds: number): string {
  const whole = Math.max(0, Math.floor(Number.isFinite(seconds) ? seconds : 0));
  return `${Math.floor(whole / 60)}:${String(whole % 60).padStart(2, "0")}`;
}

/** Badge tones of the voice screens. */
export const tone = {
  primary: "border-transparent bg-primary text-primary-foreground",
  destructive: "border-transparent bg-destructive text-white",
  muted: "border-transparent bg-muted text-muted-foreground",
  outline: "",
  green: "border-transparent bg-green-100 text-green-800 dark:bg-green-900/40 dark:text-green-300",
  red: "border-transparent bg-red-100 text-red-800 dark:bg-red-900/40 dark:text-red-300",
  blue: "border-transparent bg-blue-100 text-blue-800 dark:bg-blue-900/40 dark:text-blue-300",
  yellow: "border-transparent bg-yellow-100 text-yellow-800 dark:bg-yellow-900/40 dark:text-yellow-300",
  purple: "border-transparent bg-purple-100 text-purple-800 dark:bg-purple-900/40 dark:text-purple-300",
  indigo: "border-transparent bg-indigo-100 text-indigo-800 dark:bg-indigo-900/40 dark:text-indigo-300",
  orange: "border-transparent bg-orange-100 text-orange-800 dark:bg-orange-900/40 dark:text-orange-300",
  cyan: "border-transparent bg-cyan-100 text-cyan-800 dark:bg-cyan-900/40 dark:text-cyan-300",
  grey: "border-transparent bg-gray-100 text-gray-800 dark:bg-gray-800 dark:text-gray-300",
} as const;
export type Tone = keyof typeof tone;
