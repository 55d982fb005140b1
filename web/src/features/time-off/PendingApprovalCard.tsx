import { format } from "date-fns";
import { Button } from "@/components/ui/button";
import { Card, CardContent } from "@/components/ui/card";
import { consecutiveText, daysText, rangeText } from "./approvalsRules";
import { PtoTypeBadge } from "./ptoBadges";
import type { PendingApproval } from "./ptoServiceTypes";

interface PendingApprovalCardProps {
  request: PendingApproval;
  onDecide: (approve: boolean) => void;
}

export function PendingApprovalCard({ request, onDecide }: PendingApprovalCardProps) {
  const consecutive = consecutiveText(request.total_days, request.consecutive_days);
  return (
    <Card data-testid="pending-approval">
      <CardContent className="grid gap-2 pt-4">
        <div className="flex flex-wrap items-center justify-between gap-2">
          <div>
            <p className="font-medium">{request.employee_name}</p>
            <p className="text-sm text-muted-foreground">{request.employee_email}</p>
          </div>
          <PtoTypeBadge type={request.type} />
        </div>
        <p className="text-sm">
          {rangeText(new Date(request.start_date_time), new Date(request.end_date_time))} · {daysText(request.total_days)}
          {consecutive && <span className="ml-1 text-amber-600">{consecutive}</span>}
        </p>
        <p className="text-sm">Reason: {request.reason}</p>
        <p className="text-xs text-muted-foreground">Submitted {format(new Date(request.created), "MMM d, yyyy h:mm a")}</p>
        <div className="flex justify-end gap-2">
          <Button variant="outline" onClick={() => onDecide(false)}>
            Reject
          </Button>
          <Button onClick={() => onDecide(true)}>Approve</Button>
        </div>
      </CardContent>
    </Card>
  );
}
