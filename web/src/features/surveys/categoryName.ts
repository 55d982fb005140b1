export type CategoryNameStep = "save" | "close" | "nothing";

/**
 * What confirming the category name dialog does with the typed name: a new name is saved; when
 * renaming (`currentName` given) a blank or unchanged name just closes the dialog; a blank name
 * for a new category does nothing.
 */
export function categoryNameStep(typed: string, currentName?: string): CategoryNameStep {
  const name = typed.trim();
  if (currentName === undefined) return name === "" ? "nothing" : "save";
  return name === "" || name === currentName.trim() ? "close" : "save";
}
