import { useState } from "react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { Label } from "@/components/ui/label";
import { Textarea } from "@/components/ui/textarea";
import { daysText, rangeText } from "./approvalsRules";
import { ptoService } from "./ptoService";
import type { PendingApproval } from "./ptoServiceTypes";

export interface Decision {
  request: PendingApproval;
  approve: boolean;
}

interface DecisionDialogProps {
  decision: Decision | null;
  onClose: () => void;
  onDecided: () => void;
}

export function DecisionDialog({ decision, onClose, onDecided }: DecisionDialogProps) {
  const [reason, setReason] = useState("");
  const [sending, setSending] = useState(false);
  const request = decision?.request;
  const approve = decision?.approve ?? true;

  async function confirm() {
    if (!request) return;
    if (!approve && !reason.trim()) {
      toast.error("Please provide a reason for rejection");
      return;
    }
    setSending(true);
    try {
      const answer = await ptoService.approvePTORequest(
        String(request.id),
        approve ? { is_approved: true } : { is_approved: false, reason },
      );
      if (!answer.success) {
        toast.error(answer.message);
        return;
      }
      toast.success(approve ? "Request approved" : "Request rejected");
      setReason("");
      onClose();
      onDecided();
    } catch (error) {
      console.error("Failed to process request:", error);
      toast.error("Failed to process request");
    } finally {
      setSending(false);
    }
  }

  const verb = approve ? "Approve" : "Reject";
  return (
    <Dialog open={decision !== null} onOpenChange={(open) => !open && onClose()}>
      <DialogContent>
        <DialogHeader>
          <DialogTitle>{verb} PTO Request</DialogTitle>
          {request && (
            <DialogDescription>
              {request.employee_name}&apos;s request for {rangeText(new Date(request.start_date_time), new Date(request.end_date_time))} (
              {daysText(request.total_days)})
            </DialogDescription>
          )}
        </DialogHeader>
        {approve ? (
          <p className="text-sm text-muted-foreground">
            This will approve the request and create a ConnectWise schedule entry. The employee will be notified by email.
          </p>
        ) : (
          <div className="grid gap-2">
            <Label htmlFor="pto-decision-reason">Reason for Rejection</Label>
            <Textarea
              id="pto-decision-reason"
              rows={3}
              placeholder="Please explain why this request is being rejected..."
              value={reason}
              onChange={(event) => setReason(event.target.value)}
            />
          </div>
        )}
        <DialogFooter>
          <Button variant="outline" onClick={onClose}>
            Cancel
          </Button>
          <Button variant={approve ? "default" : "destructive"} disabled={sending} onClick={() => void confirm()}>
            {sending ? "Processing..." : verb}
          </Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}
