export type PickerKind = "template" | "user" | "ticket";

export const PICKER_CHARACTER: Record<PickerKind, string> = { template: "!", user: "@", ticket: "#" };

/** The picker a box text opens: exactly one trigger character. */
export function pickerOpenedBy(text: string): PickerKind | null {
  if (text === "!") return "template";
  if (text === "@") return "user";
  if (text === "#") return "ticket";
  return null;
}

/** The box text once a picker closes without a choice: its character goes again. */
export function textAfterClosing(kind: PickerKind, text: string): string {
  if (kind === "template") return text.startsWith("!") ? text.slice(1) : text;
  return text === PICKER_CHARACTER[kind] ? "" : text;
}
