import { format } from "date-fns";
import { enUS } from "date-fns/locale";

/** Processing time for the table: "0ms", whole milliseconds below a second, else seconds with one decimal. */
export function processingTimeText(milliseconds: number): string {
  if (!milliseconds) return "0ms";
  if (milliseconds < 1000) return `${milliseconds}ms`;
  return `${(milliseconds / 1000).toFixed(1)}s`;
}

export const cardTimeText = (seconds: number) => `${seconds.toFixed(2)}s`;

export const sizeText = (bytes: number) => (bytes > 0 ? `${(bytes / 1024).toFixed(1)}KB` : "");

/** "Mar 4, 14:05" in the local time zone. */
export const logTimestampText = (timestamp: string) => format(new Date(timestamp), "MMM d, HH:mm", { locale: enUS });

/** Columns the mail-log table drops as the available width narrows. */
export function hiddenLogColumns(width: number): string[] {
  const drops: [number, string][] = [
    [1200, "processing_time_ms"],
    [1100, "user_username"],
    [1000, "subject"],
    [900, "recipients_display"],
  ];
  return drops.filter(([below]) => width < below).map(([, key]) => key);
}
