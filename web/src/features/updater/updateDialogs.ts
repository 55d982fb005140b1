import { dialog } from "@/lib/host";

type DialogKind = "info" | "warning" | "error";

/** The host's native message dialog; a dialog that cannot show is logged, never thrown. */
export async function tell(message: string, title: string, kind: DialogKind, okLabel?: string): Promise<void> {
  try {
    await dialog.message(message, okLabel ? { title, kind, okLabel } : { title, kind });
  } catch (error) {
    console.error("Failed to show dialog:", error);
  }
}

/** The question "Update to {version} is available!"; true when the user chose "Update". */
export function askToUpdate(version: string, notes: string): Promise<boolean> {
  return dialog.ask(`Update to ${version} is available!\n\n${notes}`, {
    title: "Update Available",
    okLabel: "Update",
    cancelLabel: "Cancel",
  });
}
