import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "@/components/ui/dialog";

interface Props {
  open: boolean;
  title: string;
  text: string;
  onCancel: () => void;
  onConfirm: () => void;
  /** Shown on the confirm button while the action runs. */
  running?: boolean;
  confirmText?: string;
  runningText?: string;
}

/** Asks before a destructive action: "Cancel" and a destructive confirm button. */
export function ConfirmDialog({
  open,
  title,
  text,
  onCancel,
  onConfirm,
  running = false,
  confirmText = "Delete",
  runningText = "Deleting...",
}: Props) {
  return (
    <Dialog open={open} onOpenChange={(next) => !next && onCancel()}>
      <DialogContent>
        <DialogHeader>
          <DialogTitle>{title}</DialogTitle>
          <DialogDescription>{text}</DialogDescription>
        </DialogHeader>
        <DialogFooter>
          <Button variant="outline" onClick={onCancel}>
            Cancel
          </Button>
          <Button variant="destructive" disabled={running} onClick={onConfirm}>
            {running ? runningText : confirmText}
          </Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}
