import { useState } from "react";
import { toast } from "sonner";
import { failureMessage } from "./formats";

/** A record marked for deletion and removed once the user confirms; `noun` names it in the toasts ("Audio file"). */
export function useDeletion<Row>(noun: string, deleteRow: (row: Row) => Promise<unknown>, onDeleted: () => void) {
  const [deleting, setDeleting] = useState<Row | null>(null);
  const remove = async () => {
    if (!deleting) return;
    try {
      await deleteRow(deleting);
      toast.success(`${noun} deleted successfully`);
      onDeleted();
    } catch (error) {
      toast.error(`Failed to delete ${noun.toLowerCase()}: ${failureMessage(error)}`);
    } finally {
      setDeleting(null);
    }
  };
  const dialog = { open: deleting !== null, onCancel: () => setDeleting(null), onConfirm: () => void remove() };
  return { deleting, mark: setDeleting, dialog };
}
