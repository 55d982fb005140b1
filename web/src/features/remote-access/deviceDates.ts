/** "Last Seen": local date and time, or day/month/two-digit year when narrow; "Unknown" when unreadable. */
export function lastSeenText(value: string | null | undefined, narrow: boolean): string {
  if (!value) return "Unknown";
  const date = new Date(value);
  if (Number.isNaN(date.getTime())) return "Unknown";
  return narrow ? date.toLocaleDateString(undefined, { day: "numeric", month: "numeric", year: "2-digit" }) : date.toLocaleString();
}
