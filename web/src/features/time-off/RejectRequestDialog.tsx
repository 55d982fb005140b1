import { useState } from "react";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { Label } from "@/components/ui/label";
import { Textarea } from "@/components/ui/textarea";

interface RejectRequestDialogProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  userName: string | undefined;
  onConfirm: (reason: string) => Promise<void>;
}

export function RejectRequestDialog({ open, onOpenChange, userName, onConfirm }: RejectRequestDialogProps) {
  const [reason, setReason] = useState("");
  const [sending, setSending] = useState(false);
  const blank = reason.trim() === "";

  async function confirm() {
    setSending(true);
    try {
      await onConfirm(reason.trim());
      setReason("");
    } finally {
      setSending(false);
    }
  }

  return (
    <Dialog open={open} onOpenChange={onOpenChange}>
      <DialogContent>
        <DialogHeader>
          <DialogTitle>Reject PTO Request</DialogTitle>
          <DialogDescription>
            Are you sure you want to reject this PTO request? This action will send a rejection email to{" "}
            <span className="font-medium">{userName || "Unknown User"}</span>.
          </DialogDescription>
        </DialogHeader>
        <div className="grid gap-2">
          <Label htmlFor="pto-rejection-reason">
            Rejection Reason <span className="text-red-600">*</span>
          </Label>
          <Textarea
            id="pto-rejection-reason"
            rows={3}
            placeholder="Please provide a reason for rejecting this request..."
            value={reason}
            onChange={(event) => setReason(event.target.value)}
          />
          {blank && <p className="text-sm text-muted-foreground">A rejection reason is required to proceed.</p>}
        </div>
        <DialogFooter>
          <Button variant="outline" onClick={() => onOpenChange(false)}>
            Cancel
          </Button>
          <Button variant="destructive" disabled={blank || sending} onClick={() => void confirm()}>
            {sending ? "Rejecting..." : "Reject Request"}
          </Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}
