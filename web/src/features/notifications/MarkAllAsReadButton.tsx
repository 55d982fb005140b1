import { useState } from "react";
import { toast } from "sonner";
import { Button, buttonVariants } from "@/components/ui/button";
import { AlertDialog, AlertDialogCancel, AlertDialogContent, AlertDialogDescription, AlertDialogTitle } from "@/components/ui/alert-dialog";
import { notificationApi } from "./notificationApi";

/** Asks, then marks every notification of the user read (not only the rows on screen). */
export function MarkAllAsReadButton({ onMarked }: { onMarked: () => void }) {
  const [open, setOpen] = useState(false);
  const [busy, setBusy] = useState(false);
  const confirm = async () => {
    setBusy(true);
    try {
      const answer = await notificationApi.markAllAsRead();
      if (answer.success) {
        onMarked();
        toast.success(answer.count !== undefined ? `Successfully marked ${answer.count} notifications as read` : answer.message);
      } else toast.error(answer.message || "Failed to mark notifications as read");
    } catch (error) {
      console.error("Failed to mark notifications as read:", error);
      toast.error("Failed to mark notifications as read");
    } finally {
      setBusy(false);
      setOpen(false);
    }
  };
  return (
    <>
      <Button variant="outline" size="sm" onClick={() => setOpen(true)}>
        Mark all as read
      </Button>
      <AlertDialog open={open} onOpenChange={setOpen}>
        <AlertDialogContent>
          <AlertDialogTitle className="text-lg font-semibold">Mark All as Read</AlertDialogTitle>
          <AlertDialogDescription className="text-sm text-muted-foreground">
            Are you sure you want to mark all notifications as read? This action cannot be undone.
          </AlertDialogDescription>
          <div className="flex justify-end gap-2">
            <AlertDialogCancel>Cancel</AlertDialogCancel>
            <button className={buttonVariants()} disabled={busy} onClick={() => void confirm()}>
              {busy ? "Marking..." : "Mark All as Read"}
            </button>
          </div>
        </AlertDialogContent>
      </AlertDialog>
    </>
  );
}
