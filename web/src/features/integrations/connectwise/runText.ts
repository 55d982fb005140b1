export function durationText(seconds: number | null | undefined): string {
  if (seconds === null || seconds === undefined) return "-";
  if (seconds >= 60) return `${Math.floor(seconds / 60)}m ${Math.round(seconds % 60)}s`;
  return `${Math.round(seconds)}s`;
}

/** "partial_success" reads "Partial success": the first "_" becomes a blank, the first letter a capital. */
export function statusText(status: string): string {
  const spaced = status.replace("_", " ");
  return spaced.charAt(0).toUpperCase() + spaced.slice(1);
}

export const shortDateTime = (iso: string) =>
  new Date(iso).toLocaleString(undefined, {
    month: "short",
    day: "numeric",
    year: "numeric",
    hour: "numeric",
    minute: "2-digit",
    hour12: true,
  });

export const syncTypeLabel = (syncType: string) => (syncType === "full" ? "Full" : "Partial");
