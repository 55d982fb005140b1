import { useState } from "react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { guestApi } from "./guestApi";
import type { Guest } from "./types";

export function DeleteGuestDialog({ guest, onClose, onDeleted }: { guest: Guest; onClose: () => void; onDeleted: () => void }) {
  const [running, setRunning] = useState(false);
  const remove = async () => {
    setRunning(true);
    try {
      await guestApi.remove(guest.uuid);
      toast.success("Guest deleted successfully");
      onDeleted();
      onClose();
    } catch (error) {
      console.error("Error deleting guest:", error);
      toast.error("Failed to delete guest");
    } finally {
      setRunning(false);
    }
  };
  return (
    <Dialog open onOpenChange={(open) => !open && onClose()}>
      <DialogContent>
        <DialogHeader>
          <DialogTitle>Delete Guest</DialogTitle>
          <DialogDescription>Are you sure you want to delete this guest?</DialogDescription>
        </DialogHeader>
        <div className="text-sm">
          <p className="font-medium">{guest.name}</p>
          <p className="text-muted-foreground">{guest.email}</p>
        </div>
        <DialogFooter>
          <Button variant="outline" onClick={onClose}>
            Cancel
          </Button>
          <Button variant="destructive" disabled={running} onClick={() => void remove()}>
            {running ? "Deleting..." : "Delete"}
          </Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}
