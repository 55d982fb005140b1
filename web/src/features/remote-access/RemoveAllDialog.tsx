import { useState } from "react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { remoteAccessApi } from "./remoteAccessApi";

export function RemoveAllDialog({
  activeLicenses,
  computers,
  onClose,
  onDone,
}: {
  activeLicenses: number;
  computers: number;
  onClose: () => void;
  onDone: () => void;
}) {
  const [running, setRunning] = useState(false);
  const confirm = async () => {
    setRunning(true);
    try {
      const { removed, devices_processed } = await remoteAccessApi.removeAllUsers();
      toast.success(`Successfully removed ${removed} users from ${devices_processed} devices`);
      onDone();
      onClose();
    } catch (error) {
      console.error("Error removing all users:", error);
      toast.error("Failed to remove all users");
    } finally {
      setRunning(false);
    }
  };
  return (
    <Dialog open onOpenChange={(open) => !open && onClose()}>
      <DialogContent>
        <DialogHeader>
          <DialogTitle>Remove All Licenses</DialogTitle>
          <DialogDescription>
            This will remove <strong>all users</strong> from <strong>all computers</strong> for your company.
          </DialogDescription>
        </DialogHeader>
        <div className="grid grid-cols-2 gap-2 text-center">
          <div className="rounded-md border p-2">
            <div className="text-2xl font-semibold">{activeLicenses}</div>
            <div className="text-xs">Active Licenses</div>
          </div>
          <div className="rounded-md border p-2">
            <div className="text-2xl font-semibold">{computers}</div>
            <div className="text-xs">Computers</div>
          </div>
        </div>
        <p className="text-sm">All licenses will be released and made available for reassignment.</p>
        <p className="rounded-md border border-red-400 bg-red-50 p-3 text-sm text-red-900 dark:bg-red-950 dark:text-red-100">
          <strong>Warning:</strong> This action cannot be undone. Make sure you have a backup of your current assignments if needed.
        </p>
        <DialogFooter>
          <Button variant="outline" onClick={onClose}>
            Cancel
          </Button>
          <Button variant="destructive" disabled={running} onClick={() => void confirm()}>
            {running ? "Processing..." : "Remove All Licenses"}
          </Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}
