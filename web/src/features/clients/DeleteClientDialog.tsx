import { toast } from "sonner";
import { AsyncConfirmDialog } from "@/components/ui/async-confirm-dialog";
import { replyText } from "@/lib/api/replyText";
import { clientApi } from "./clientApi";
import type { EditableClient } from "./types";

export function DeleteClientDialog({ client, onClose, onDeleted }: { client: EditableClient; onClose: () => void; onDeleted: () => void }) {
  const remove = async () => {
    try {
      await clientApi.remove(client.uuid);
      toast.success(`${client.name} has been deleted successfully`);
      onClose();
      onDeleted();
    } catch (error) {
      console.error("Error deleting client:", error);
      toast.error(replyText(error, "Failed to delete client", ["detail"]));
    }
  };
  return (
    <AsyncConfirmDialog
      title="Delete Client"
      description={`Are you sure you want to delete ${client.name}?`}
      confirmLabel="Delete Client"
      runningLabel="Deleting..."
      onConfirm={remove}
      onClose={onClose}
    >
      <p className="text-sm">
        This action cannot be undone. This will permanently delete the client account and remove all associated data.
      </p>
    </AsyncConfirmDialog>
  );
}
