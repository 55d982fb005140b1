import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "@/components/ui/dialog";

interface UnsavedChangesDialogProps {
  open: boolean;
  onCancel: () => void;
  onDiscard: () => void;
  onSave: () => void;
}

export function UnsavedChangesDialog({ open, onCancel, onDiscard, onSave }: UnsavedChangesDialogProps) {
  return (
    <Dialog open={open} onOpenChange={(next) => !next && onCancel()}>
      <DialogContent>
        <DialogHeader>
          <DialogTitle>Unsaved Changes</DialogTitle>
          <DialogDescription>You have unsaved changes to your PTO settings. What would you like to do?</DialogDescription>
        </DialogHeader>
        <p className="text-sm">
          <strong>Warning:</strong> If you continue without saving, your changes will be lost.
        </p>
        <DialogFooter>
          <Button variant="outline" onClick={onCancel}>
            Cancel
          </Button>
          <Button variant="destructive" onClick={onDiscard}>
            Discard Changes
          </Button>
          <Button onClick={onSave}>Save &amp; Continue</Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}
