import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import type { PhoneActivity } from "../hudTypes";

export function CallInformationDialog({
  call,
  open,
  onOpenChange,
}: {
  call: PhoneActivity;
  open: boolean;
  onOpenChange: (open: boolean) => void;
}) {
  const meta = call.metadata;
  const rows: [string, string | null | undefined, string?][] = meta
    ? [
        ["Ticket Number", meta.ticket_number, "font-mono"],
        ["Summary", meta.ticket_summary, "col-span-2"],
        ["Board", meta.board],
        ["Ticket Status", meta.status],
        ["Priority", meta.priority_name],
        ["Company", meta.company],
        ["User", meta.user_name],
        ["Email", meta.user_email, "font-mono"],
        ["Callback Type", meta.callback_type],
        ["Reason", meta.reason],
        ["Created", meta.created_at ? new Date(meta.created_at).toLocaleString() : null],
      ]
    : [];
  return (
    <Dialog open={open} onOpenChange={onOpenChange}>
      <DialogContent>
        <DialogHeader>
          <DialogTitle>Call Information</DialogTitle>
          <DialogDescription>Details for {call.caller_name || "Unknown Caller"}</DialogDescription>
        </DialogHeader>
        {meta ? (
          <dl className="grid grid-cols-2 gap-3 text-sm">
            {rows
              .filter(([, value]) => value)
              .map(([label, value, extra]) => (
                <div key={label} className={extra === "col-span-2" ? "col-span-2" : undefined}>
                  <dt className="text-xs text-muted-foreground">{label}</dt>
                  <dd className={extra === "font-mono" ? "font-mono" : undefined}>{value}</dd>
                </div>
              ))}
          </dl>
        ) : (
          <p className="text-sm text-muted-foreground">No additional information available</p>
        )}
        <DialogFooter>
          <Button variant="outline" onClick={() => onOpenChange(false)}>
            Close
          </Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}
