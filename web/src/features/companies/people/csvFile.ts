import { csvText } from "@/lib/csv";
import { saveCsv } from "@/lib/saveFile";

/** The company name as a file name part: every character outside A-Z, a-z, 0-9 becomes "_". */
export const fileNamePart = (name: string | null | undefined) => (name || "company").replace(/[^A-Za-z0-9]/g, "_");

/** Saves the rows as a UTF-8 CSV download. */
export function downloadCsv(fileName: string, rows: (string | number)[][]): void {
  saveCsv(csvText(rows), fileName);
}
