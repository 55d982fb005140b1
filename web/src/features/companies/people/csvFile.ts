import { saveCsv } from "@/lib/saveFile";

const FORMULA_START = /^[=+\-@\t\r]/;

/**
 * One CSV field. A value a spreadsheet would read as a formula gets a leading "'"; a field with
 * a comma, a double quote or a line break is quoted with its quotes doubled.
 */
export function csvField(value: string | number): string {
  let text = String(value);
  if (FORMULA_START.test(text)) text = `'${text}`;
  return /[",\n\r]/.test(text) ? `"${text.replace(/"/g, '""')}"` : text;
}

export const csvText = (rows: (string | number)[][]) => rows.map((row) => row.map(csvField).join(",")).join("\n");

/** The company name as a file name part: every character outside A-Z, a-z, 0-9 becomes "_". */
export const fileNamePart = (name: string | null | undefined) => (name || "company").replace(/[^A-Za-z0-9]/g, "_");

/** Saves the rows as a UTF-8 CSV download. */
export function downloadCsv(fileName: string, rows: (string | number)[][]): void {
  saveCsv(csvText(rows), fileName);
}
