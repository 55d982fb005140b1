import { capitalised } from "./textFormats";
import { useEffect, useState } from "react";
import { format, parseISO } from "date-fns";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { Input } from "@/components/ui/input";
import { Label } from "@/components/ui/label";
import { Spinner } from "@/components/ui/spinner";
import { clampHours, timeEntriesCreatedText, totalHoursText } from "./detailsRules";
import { PtoTypeBadge } from "./ptoBadges";
import { ptoService } from "./ptoService";
import type { TimeEntryPreview } from "./ptoServiceTypes";

interface TimeEntryDialogProps {
  requestId: string | null;
  onOpenChange: (open: boolean) => void;
  onSubmitted: () => void;
}

const shortDate = (iso: string) => format(parseISO(iso), "MMM d, yyyy");

export function TimeEntryDialog({ requestId, onOpenChange, onSubmitted }: TimeEntryDialogProps) {
  const [preview, setPreview] = useState<TimeEntryPreview | null>(null);
  const [hours, setHours] = useState<number[]>([]);
  const [failure, setFailure] = useState<string | null>(null);
  const [sending, setSending] = useState(false);

  useEffect(() => {
    if (!requestId) return;
    let live = true;
    setPreview(null);
    setFailure(null);
    void ptoService.getTimeEntryPreview(requestId).then((answer) => {
      if (!live) return;
      if (!answer.success) {
        setFailure(answer.message || "Failed to load time entry data");
        toast.error("Failed to load time entry preview", { description: answer.message });
      }
      setPreview(answer);
      setHours(answer.entries.map((entry) => clampHours(entry.hours)));
    });
    return () => {
      live = false;
    };
  }, [requestId]);

  const entries = preview?.entries ?? [];
  const total = totalHoursText(hours);

  async function submit() {
    if (!requestId) return;
    setSending(true);
    const answer = await ptoService.submitTimeEntries(
      requestId,
      entries.map((entry, index) => ({ date: entry.date, hours: hours[index] ?? 0 })),
    );
    setSending(false);
    if (!answer.success) {
      toast.error("Failed to create ConnectWise time entries", { description: answer.message || "Failed to submit time entries" });
      return;
    }
    toast.success("ConnectWise time entries created successfully!", {
      description: timeEntriesCreatedText(answer.entries_created ?? 0, answer.total_hours ?? 0),
    });
    onSubmitted();
    onOpenChange(false);
  }

  return (
    <Dialog open={requestId !== null} onOpenChange={onOpenChange}>
      <DialogContent className="max-h-[90vh] overflow-y-auto">
        <DialogHeader>
          <DialogTitle>ConnectWise Time Entries</DialogTitle>
          <DialogDescription>Review and adjust hours for each day, then submit to ConnectWise</DialogDescription>
        </DialogHeader>
        {!preview ? (
          <p className="flex items-center gap-2 text-sm">
            <Spinner className="size-4" /> Loading time entry preview...
          </p>
        ) : failure ? (
          <p className="text-sm text-destructive">{failure}</p>
        ) : entries.length === 0 ? (
          <p className="text-sm text-muted-foreground">No time entries needed for this PTO request</p>
        ) : (
          <div className="grid gap-3">
            {preview.pto_request && (
              <div className="flex flex-wrap items-center gap-2 text-sm">
                <PtoTypeBadge type={preview.pto_request.type} label={capitalised(preview.pto_request.type)} />
                {shortDate(preview.pto_request.start_date_time)} - {shortDate(preview.pto_request.end_date_time)}
              </div>
            )}
            <p className="text-sm font-medium">Time Entries (weekdays only):</p>
            {entries.map((entry, index) => (
              <div key={entry.date} className="flex items-center justify-between gap-2 rounded-md border p-2">
                <span className="text-sm">{format(parseISO(entry.date), "EEEE, MMMM d, yyyy")}</span>
                <span className="flex items-center gap-2">
                  <Label htmlFor={`hours-${entry.date}`}>Hours:</Label>
                  <Input
                    id={`hours-${entry.date}`}
                    type="number"
                    min={0}
                    max={8}
                    step={0.25}
                    className="w-24"
                    readOnly={!entry.editable}
                    value={hours[index] ?? 0}
                    onChange={(event) => {
                      const value = clampHours(event.target.value);
                      setHours((previous) => previous.map((old, at) => (at === index ? value : old)));
                    }}
                  />
                </span>
              </div>
            ))}
            <p className="text-sm font-medium">
              Total Hours: <span data-testid="total-hours">{total} hours</span>
            </p>
          </div>
        )}
        <DialogFooter>
          <Button variant="outline" onClick={() => onOpenChange(false)}>
            Cancel
          </Button>
          {entries.length > 0 && !failure && (
            <Button disabled={sending || Number(total) === 0} onClick={() => void submit()}>
              {sending ? "Creating..." : "Create Time Entries"}
            </Button>
          )}
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}
