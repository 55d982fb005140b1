import { useState } from "react";
import { Trash2 } from "lucide-react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { AlertDialog, AlertDialogCancel, AlertDialogContent, AlertDialogDescription, AlertDialogTitle } from "@/components/ui/alert-dialog";
import { Tooltip } from "@/components/ui/tooltip";
import { buttonVariants } from "@/components/ui/button";
import { notificationApi } from "./notificationApi";
import { announceDeleted } from "./notificationEvents";
import type { AppNotification } from "./types";

/** Deletes a notification on the server; on success everyone listening drops the row. */
export async function deleteNotification(notification: AppNotification): Promise<boolean> {
  try {
    const answer = await notificationApi.deleteNotification(notification.id);
    if (!answer.success) {
      toast.error(answer.message || "Failed to delete notification");
      return false;
    }
    toast.success("Notification deleted");
    announceDeleted(notification.id);
    return true;
  } catch {
    toast.error("Failed to delete notification");
    return false;
  }
}

interface Props {
  notification: AppNotification;
  onDeleted?: () => void;
  look?: "ghost-icon" | "icon";
}

export function DeleteNotificationButton({ notification, onDeleted, look = "ghost-icon" }: Props) {
  const [open, setOpen] = useState(false);
  const [busy, setBusy] = useState(false);
  const confirm = async () => {
    setBusy(true);
    const deleted = await deleteNotification(notification);
    setBusy(false);
    if (!deleted) return;
    setOpen(false);
    onDeleted?.();
  };
  return (
    <span onClick={(event) => event.stopPropagation()} onPointerDown={(event) => event.stopPropagation()}>
      <Tooltip label="Delete notification" side="top">
        <Button
          variant={look === "ghost-icon" ? "ghost" : "outline"}
          size="icon"
          aria-label="Delete notification"
          onClick={() => setOpen(true)}
        >
          <Trash2 aria-hidden />
        </Button>
      </Tooltip>
      <AlertDialog open={open} onOpenChange={setOpen}>
        <AlertDialogContent>
          <AlertDialogTitle className="text-lg font-semibold">Delete Notification?</AlertDialogTitle>
          <AlertDialogDescription className="text-sm text-muted-foreground">
            Are you sure you want to delete "{notification.title}"? This action cannot be undone.
          </AlertDialogDescription>
          <div className="flex justify-end gap-2">
            <AlertDialogCancel>Cancel</AlertDialogCancel>
            <button className={buttonVariants({ variant: "destructive" })} disabled={busy} onClick={() => void confirm()}>
              {busy ? "Deleting..." : "Delete"}
            </button>
          </div>
        </AlertDialogContent>
      </AlertDialog>
    </span>
  );
}
