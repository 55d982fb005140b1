import type { ReactNode } from "react";
import { useRunning } from "@/lib/useRunning";
import { Button } from "./button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "./dialog";

export interface AsyncConfirmDialogProps {
  title: ReactNode;
  description?: ReactNode;
  children?: ReactNode;
  confirmLabel: string;
  cancelLabel?: string;
  /** Shown on the confirm button while `onConfirm` runs. */
  runningLabel?: string;
  destructive?: boolean;
  onConfirm: () => Promise<void>;
  onClose: () => void;
}

/**
 * An open confirmation whose confirm button runs an asynchronous task and stays disabled while it
 * runs; the dialog stays open until the task closes it (so a failure can leave it open).
 */
export function AsyncConfirmDialog({
  title,
  description,
  children,
  confirmLabel,
  cancelLabel = "Cancel",
  runningLabel,
  destructive = true,
  onConfirm,
  onClose,
}: AsyncConfirmDialogProps) {
  const [running, run] = useRunning();
  return (
    <Dialog open onOpenChange={(open) => !open && onClose()}>
      <DialogContent data-slot="async-confirm-dialog">
        <DialogHeader>
          <DialogTitle>{title}</DialogTitle>
          {description && <DialogDescription>{description}</DialogDescription>}
        </DialogHeader>
        {children}
        <DialogFooter>
          <Button variant="outline" onClick={onClose}>
            {cancelLabel}
          </Button>
          <Button variant={destructive ? "destructive" : "default"} disabled={running} onClick={() => void run(onConfirm)}>
            {running && runningLabel ? runningLabel : confirmLabel}
          </Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}
