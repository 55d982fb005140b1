import { toast } from "sonner";
import { AsyncConfirmDialog } from "@/components/ui/async-confirm-dialog";
import { guestApi } from "./guestApi";
import type { Guest } from "./types";

export function DeleteGuestDialog({ guest, onClose, onDeleted }: { guest: Guest; onClose: () => void; onDeleted: () => void }) {
  const remove = async () => {
    try {
      await guestApi.remove(guest.uuid);
      toast.success("Guest deleted successfully");
      onDeleted();
      onClose();
    } catch (error) {
      console.error("Error deleting guest:", error);
      toast.error("Failed to delete guest");
    }
  };
  return (
    <AsyncConfirmDialog
      title="Delete Guest"
      description="Are you sure you want to delete this guest?"
      confirmLabel="Delete"
      runningLabel="Deleting..."
      onConfirm={remove}
      onClose={onClose}
    >
      <div className="text-sm">
        <p className="font-medium">{guest.name}</p>
        <p className="text-muted-foreground">{guest.email}</p>
      </div>
    </AsyncConfirmDialog>
  );
}
