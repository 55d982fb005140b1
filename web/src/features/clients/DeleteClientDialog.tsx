import { useState } from "react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { errorText } from "@/lib/api/conventions";
import { clientApi } from "./clientApi";
import type { EditableClient } from "./types";

export function DeleteClientDialog({ client, onClose, onDeleted }: { client: EditableClient; onClose: () => void; onDeleted: () => void }) {
  const [running, setRunning] = useState(false);
  const remove = async () => {
    setRunning(true);
    try {
      await clientApi.remove(client.uuid);
      toast.success(`${client.name} has been deleted successfully`);
      onClose();
      onDeleted();
    } catch (error) {
      console.error("Error deleting client:", error);
      toast.error(errorText(error, "Failed to delete client", ["detail"]));
    } finally {
      setRunning(false);
    }
  };
  return (
    <Dialog open onOpenChange={(open) => !open && onClose()}>
      <DialogContent>
        <DialogHeader>
          <DialogTitle>Delete Client</DialogTitle>
          <DialogDescription>{`Are you sure you want to delete ${client.name}?`}</DialogDescription>
        </DialogHeader>
        <p className="text-sm">
          This action cannot be undone. This will permanently delete the client account and remove all associated data.
        </p>
        <DialogFooter>
          <Button variant="outline" onClick={onClose}>
            Cancel
          </Button>
          <Button variant="destructive" disabled={running} onClick={() => void remove()}>
            {running ? "Deleting..." : "Delete Client"}
          </Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}
