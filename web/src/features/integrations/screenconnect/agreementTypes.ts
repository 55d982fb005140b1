/** Stored agreement type ids come as texts or numbers; anything that is not a finite number is dropped. */
export function readAgreementTypes(stored: unknown[] | null | undefined): number[] {
  return (stored ?? [])
    .map((entry) => (typeof entry === "number" ? entry : typeof entry === "string" && entry.trim() !== "" ? Number(entry) : NaN))
    .filter((id) => Number.isFinite(id));
}

/** They are saved as texts. */
export const agreementTypesToSave = (ids: number[]) => ids.map(String);

/** "" for none, else the number. */
export const idOrNull = (text: string) => (text === "" || !Number.isFinite(Number(text)) ? null : Number(text));
