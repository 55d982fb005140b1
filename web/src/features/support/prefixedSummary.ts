export type SummaryPrefix = "(Call Me) " | "(Chat) " | "(Schedule) ";

const MAX_SUMMARY = 100;

/** The prefix and the summary, cut with "..." so the whole never passes 100 characters. */
export function prefixedSummary(prefix: SummaryPrefix, summary: string): string {
  const room = MAX_SUMMARY - prefix.length;
  return prefix + (summary.length > room ? `${summary.slice(0, room - 3)}...` : summary);
}
