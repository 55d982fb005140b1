import { format } from "date-fns";

export const capitalised = (text: string) => text.charAt(0).toUpperCase() + text.slice(1);

/** "Jun 15, 2026 at 8:00 AM" */
export const shortWhen = (date: Date) => `${format(date, "MMM d, yyyy")} at ${format(date, "h:mm a")}`;
