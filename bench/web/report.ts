/** Figures gathered per variant ("before", "after"), scenario cell and metric over the rounds. */
export class Results {
  private readonly samples = new Map<string, number[]>();

  add(
    variant: string,
    cell: string,
    metric: string,
    value: number | null,
  ): void {
    if (value === null || !Number.isFinite(value)) return;
    const key = `${variant}|${cell}|${metric}`;
    this.samples.set(key, [...(this.samples.get(key) ?? []), value]);
  }

  median(variant: string, cell: string, metric: string): number | null {
    const values = [
      ...(this.samples.get(`${variant}|${cell}|${metric}`) ?? []),
    ].sort((a, b) => a - b);
    if (values.length === 0) return null;
    const middle = Math.floor(values.length / 2);
    return values.length % 2
      ? values[middle]!
      : (values[middle - 1]! + values[middle]!) / 2;
  }
}

export const median = (values: number[]): number | null => {
  const sorted = [...values].sort((a, b) => a - b);
  if (sorted.length === 0) return null;
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2
    ? sorted[middle]!
    : (sorted[middle - 1]! + sorted[middle]!) / 2;
};

export type Format = (value: number) => string;
export const ms: Format = (value) =>
  value >= 1000
    ? `${(value / 1000).toFixed(value >= 10_000 ? 0 : 1)} s`
    : `${Math.round(value)} ms`;
export const fps: Format = (value) => `${value.toFixed(1)}`;

/**
 * A markdown table: one row per `rows` entry, one column per `columns` entry; `pick` names the cell and
 * metric of a row and column. A cell shows each variant's median, "before → after" when both ran.
 */
export function table(
  results: Results,
  variants: string[],
  title: string,
  rows: [string, string][],
  columns: [string, string][],
  pick: (
    row: string,
    column: string,
  ) => { cell: string; metric: string; format: Format },
): string {
  const lines = [
    title,
    `| ${["", ...columns.map(([, label]) => label)].join(" | ")} |`,
    `|${"---|".repeat(columns.length + 1)}`,
  ];
  for (const [row, rowLabel] of rows) {
    const cells = columns.map(([column]) => {
      const { cell, metric, format } = pick(row, column);
      return variants
        .map((variant) => {
          const value = results.median(variant, cell, metric);
          return value === null ? "–" : format(value);
        })
        .join(" → ");
    });
    lines.push(`| ${[rowLabel, ...cells].join(" | ")} |`);
  }
  return lines.join("\n");
}
