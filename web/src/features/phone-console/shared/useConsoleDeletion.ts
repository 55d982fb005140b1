import { useState } from "react";
import { toast } from "sonner";

interface Deletion<Row> {
  remove: (row: Row) => Promise<unknown>;
  doneText: (row: Row) => string;
  failedText: (error: unknown) => string;
  onDeleted: () => void;
}

/** A row asked about before it is deleted; the question stays open when the delete fails. */
export function useConsoleDeletion<Row>({ remove, doneText, failedText, onDeleted }: Deletion<Row>) {
  const [deleting, setDeleting] = useState<Row | null>(null);
  const [running, setRunning] = useState(false);

  const confirm = async () => {
    if (!deleting) return;
    setRunning(true);
    try {
      await remove(deleting);
      toast.success(doneText(deleting));
      setDeleting(null);
      onDeleted();
    } catch (error) {
      toast.error(failedText(error));
    } finally {
      setRunning(false);
    }
  };

  return {
    deleting,
    ask: setDeleting,
    dialog: { open: deleting !== null, running, onCancel: () => setDeleting(null), onConfirm: () => void confirm() },
  };
}
