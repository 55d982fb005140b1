import { useState } from "react";
import { Button } from "@/components/ui/button";
import { Checkbox } from "@/components/ui/checkbox";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { Label } from "@/components/ui/label";

export interface DeleteChoices {
  deleteSchedule: boolean;
  deleteTime: boolean;
}

interface DeleteRequestDialogProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  userName: string | undefined;
  hasScheduleEntry: boolean;
  hasTimeEntries: boolean;
  onConfirm: (choices: DeleteChoices) => Promise<void>;
}

export function DeleteRequestDialog({
  open,
  onOpenChange,
  userName,
  hasScheduleEntry,
  hasTimeEntries,
  onConfirm,
}: DeleteRequestDialogProps) {
  const [schedule, setSchedule] = useState(true);
  const [time, setTime] = useState(true);
  const [deleting, setDeleting] = useState(false);

  async function confirm() {
    setDeleting(true);
    try {
      await onConfirm({ deleteSchedule: hasScheduleEntry && schedule, deleteTime: hasTimeEntries && time });
    } finally {
      setDeleting(false);
    }
  }

  return (
    <Dialog open={open} onOpenChange={onOpenChange}>
      <DialogContent>
        <DialogHeader>
          <DialogTitle>Delete PTO Request</DialogTitle>
          <DialogDescription>
            Are you sure you want to delete this PTO request? This action cannot be undone.
            {userName && (
              <>
                <br />
                <span className="font-medium">{userName}&apos;s request</span> will be permanently removed.
              </>
            )}
          </DialogDescription>
        </DialogHeader>
        {hasScheduleEntry || hasTimeEntries ? (
          <div className="grid gap-2">
            <p className="text-sm font-medium">ConnectWise Integration Options:</p>
            {hasScheduleEntry && (
              <div className="flex items-center gap-2">
                <Checkbox id="pto-delete-schedule" checked={schedule} onCheckedChange={(value) => setSchedule(value === true)} />
                <Label htmlFor="pto-delete-schedule">Delete associated ConnectWise schedule entry</Label>
              </div>
            )}
            {hasTimeEntries && (
              <div className="flex items-center gap-2">
                <Checkbox id="pto-delete-time" checked={time} onCheckedChange={(value) => setTime(value === true)} />
                <Label htmlFor="pto-delete-time">Delete associated ConnectWise time entries</Label>
              </div>
            )}
          </div>
        ) : (
          <p className="text-sm text-muted-foreground">This PTO request has no associated ConnectWise entries.</p>
        )}
        <DialogFooter>
          <Button variant="outline" onClick={() => onOpenChange(false)}>
            Cancel
          </Button>
          <Button variant="destructive" disabled={deleting} onClick={() => void confirm()}>
            {deleting ? "Deleting..." : "Delete Request"}
          </Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}
