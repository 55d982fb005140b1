/** "{m}m {s}s" of a seconds figure; nothing or zero is "N/A". */
export function secondsText(seconds: number | null | undefined): string {
  if (!seconds) return "N/A";
  const whole = Math.round(seconds);
  return `${Math.floor(whole / 60)}m ${whole % 60}s`;
}

export const percentText = (rate: number | null | undefined) => `${(rate ?? 0).toFixed(1)}%`;

/**
 * The local clock hour of a UTC hour, read on the range's last day so that the label
 * follows the zone offset in force then (summer or winter time).
 */
export function hourLabel(utcHour: number, lastDay: Date): string {
  const at = new Date(Date.UTC(lastDay.getUTCFullYear(), lastDay.getUTCMonth(), lastDay.getUTCDate(), utcHour));
  const h = at.getHours();
  if (h === 0) return "12:00 AM";
  if (h < 12) return `${h}:00 AM`;
  if (h === 12) return "12:00 PM";
  return `${h - 12}:00 PM`;
}

export const CHART_WIDTH = 1000;
export const CHART_HEIGHT = 280;

/**
 * Points of the line and area charts in a 1000 × 280 box. A single hour sits in the middle;
 * when every count is 0 the line lies on the bottom edge.
 */
export function chartPoints(counts: number[]): { x: number; y: number }[] {
  const largest = Math.max(0, ...counts);
  const n = counts.length;
  return counts.map((count, i) => ({
    x: n === 1 ? CHART_WIDTH / 2 : (i * CHART_WIDTH) / (n - 1),
    y: largest === 0 ? CHART_HEIGHT : 20 + 260 * (1 - count / largest),
  }));
}

/** The six scale values from the largest count down to 0 in fifths. */
export const chartScale = (largest: number) => [5, 4, 3, 2, 1, 0].map((fifths) => Math.round((largest * fifths) / 5));

/** The export file's content, keys in their fixed order. */
export function analyticsExport(data: {
  overview: unknown;
  agents: unknown[];
  queues: unknown[];
  hourly: unknown[];
  from: Date;
  to: Date;
}): string {
  return JSON.stringify(
    {
      overview: data.overview ?? null,
      agentPerformance: data.agents,
      queuePerformance: data.queues,
      hourlyDistribution: data.hourly,
      dateRange: { from: data.from.toISOString(), to: data.to.toISOString() },
    },
    null,
    2,
  );
}
