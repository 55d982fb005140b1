import type { ReactNode } from "react";
import {
  AlertDialog,
  AlertDialogAction,
  AlertDialogCancel,
  AlertDialogContent,
  AlertDialogDescription,
  AlertDialogTitle,
  AlertDialogTrigger,
} from "./alert-dialog";
import { cn } from "@/lib/utils";

interface ConfirmDialogProps {
  title: string;
  description: ReactNode;
  confirmText: string;
  onConfirm: () => void;
  /** Opens the dialog; without it the dialog is controlled through `open`. */
  trigger?: ReactNode;
  open?: boolean;
  onOpenChange?: (open: boolean) => void;
  /** The confirm button in the plain colours rather than the destructive ones. */
  plain?: boolean;
  children?: ReactNode;
}

/** A question before an action: "Cancel" or the confirming button. */
export function ConfirmDialog({
  title,
  description,
  confirmText,
  onConfirm,
  trigger,
  open,
  onOpenChange,
  plain,
  children,
}: ConfirmDialogProps) {
  return (
    <AlertDialog open={open} onOpenChange={onOpenChange}>
      {trigger && <AlertDialogTrigger asChild>{trigger}</AlertDialogTrigger>}
      <AlertDialogContent data-slot="confirm-dialog">
        <AlertDialogTitle className="font-semibold">{title}</AlertDialogTitle>
        <AlertDialogDescription className="text-sm text-muted-foreground">{description}</AlertDialogDescription>
        {children}
        <div className="flex justify-end gap-2">
          <AlertDialogCancel>Cancel</AlertDialogCancel>
          <AlertDialogAction className={cn(plain && "bg-primary hover:bg-primary/90")} onClick={onConfirm}>
            {confirmText}
          </AlertDialogAction>
        </div>
      </AlertDialogContent>
    </AlertDialog>
  );
}
