// Cells a spreadsheet would run as a formula get a leading apostrophe.
const FORMULA_START = /^[=+\-@\t\r]/;

/** "needed": quoted only with a comma, a double quote or a line break in it; "always": every field quoted. */
export type CsvQuoting = "needed" | "always";

/** One CSV field, with its double quotes doubled wherever it is quoted. */
export function csvField(value: string | number, quoting: CsvQuoting = "needed"): string {
  let text = String(value);
  if (FORMULA_START.test(text)) text = `'${text}`;
  return quoting === "always" || /[",\n\r]/.test(text) ? `"${text.replace(/"/g, '""')}"` : text;
}

/** The rows as CSV lines joined by line feeds. */
export const csvText = (rows: (string | number)[][], quoting: CsvQuoting = "needed") =>
  rows.map((row) => row.map((value) => csvField(value, quoting)).join(",")).join("\n");
