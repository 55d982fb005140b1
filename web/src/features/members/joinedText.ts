import { format } from "date-fns";

/** "Joined" on profile cards: "MMMM d, yyyy", or "Unknown". */
export function joinedText(date: string | null | undefined): string {
  if (!date) return "Unknown";
  const parsed = new Date(date);
  return Number.isNaN(parsed.getTime()) ? "Unknown" : format(parsed, "MMMM d, yyyy");
}
