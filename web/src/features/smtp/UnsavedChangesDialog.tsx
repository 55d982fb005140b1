import { AlertDialog, AlertDialogCancel, AlertDialogContent, AlertDialogDescription, AlertDialogTitle } from "@/components/ui/alert-dialog";
import { Button } from "@/components/ui/button";

interface UnsavedChangesDialogProps {
  open: boolean;
  saving: boolean;
  onStay: () => void;
  onDiscard: () => void;
  onSave: () => void;
}

export function UnsavedChangesDialog({ open, saving, onStay, onDiscard, onSave }: UnsavedChangesDialogProps) {
  return (
    <AlertDialog open={open} onOpenChange={(next) => !next && onStay()}>
      <AlertDialogContent>
        <AlertDialogTitle className="text-lg font-semibold">Unsaved Changes</AlertDialogTitle>
        <AlertDialogDescription className="text-sm text-muted-foreground">
          You have unsaved changes to your SMTP configuration. What would you like to do?
        </AlertDialogDescription>
        <p className="rounded-md border border-amber-300 bg-amber-50 p-2 text-sm text-amber-900 dark:bg-amber-950 dark:text-amber-100">
          <strong>Warning:</strong> If you continue without saving, your changes will be lost.
        </p>
        <div className="flex flex-wrap justify-end gap-2">
          <AlertDialogCancel>Cancel</AlertDialogCancel>
          <Button type="button" variant="destructive" onClick={onDiscard}>
            Discard Changes
          </Button>
          <Button type="button" disabled={saving} onClick={onSave}>
            Save &amp; Continue
          </Button>
        </div>
      </AlertDialogContent>
    </AlertDialog>
  );
}
