import { capitalised } from "./textFormats";
import { useEffect, useState } from "react";
import { format } from "date-fns";
import { toast } from "sonner";
import { useAppSelector } from "@/lib/store";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { Avatar } from "@/components/ui/avatar";
import { messageOf } from "@/lib/api/conventions";
import { initialsOf } from "@/lib/utils";
import type { CalendarEvent } from "./calendarEvent";
import { DeleteRequestDialog, type DeleteChoices } from "./DeleteRequestDialog";
import { detailsButtons, editDefaults, timeEntryButton } from "./detailsRules";
import { BonusBadge, PtoStatusBadge, PtoTypeBadge } from "./ptoBadges";
import { toRequestBody } from "./ptoRequestBody";
import { PtoRequestDialog } from "./PtoRequestDialog";
import type { PtoFormValues } from "./ptoRequestSchema";
import { ptoService } from "./ptoService";
import type { PtoRequestDetails } from "./ptoTypes";
import { RejectRequestDialog } from "./RejectRequestDialog";
import { TimeEntryDialog } from "./TimeEntryDialog";

export interface PtoRequestDetailsDialogProps {
  event: CalendarEvent | null;
  open: boolean;
  onOpenChange: (open: boolean) => void;
  onDataChanged?: () => void;
}

const longWhen = (date: Date) => `${format(date, "EEEE, MMMM d, yyyy")} at ${format(date, "h:mm a")}`;

function Line({ label, children }: { label: string; children: React.ReactNode }) {
  return (
    <p className="text-sm">
      <span className="font-medium">{label}</span> {children}
    </p>
  );
}

export function PtoRequestDetailsDialog({ event, open, onOpenChange, onDataChanged }: PtoRequestDetailsDialogProps) {
  const user = useAppSelector((state) => state.auth.user);
  const [details, setDetails] = useState<PtoRequestDetails | null>(null);
  const [loading, setLoading] = useState(false);
  const [editing, setEditing] = useState<CalendarEvent | null>(null);
  // The request a confirmation acts on, kept even if the details close behind it.
  const [rejecting, setRejecting] = useState<CalendarEvent | null>(null);
  const [deleting, setDeleting] = useState<CalendarEvent | null>(null);
  const [timeEntryFor, setTimeEntryFor] = useState<string | null>(null);
  const eventId = open ? event?.id : undefined;

  useEffect(() => {
    if (!eventId) {
      setDetails(null);
      return;
    }
    let live = true;
    setLoading(true);
    ptoService
      .getPTORequest(eventId)
      .then((loaded) => live && setDetails(loaded))
      .catch((error: unknown) => console.error("Failed to load detailed PTO data:", error))
      .finally(() => live && setLoading(false));
    return () => {
      live = false;
    };
  }, [eventId]);

  const changed = () => onDataChanged?.();
  const close = () => onOpenChange(false);

  async function decide(target: CalendarEvent, approved: boolean, reason?: string) {
    const verb = approved ? "approve" : "reject";
    try {
      const answer = await ptoService.approvePTORequest(target.id, approved ? { is_approved: true } : { is_approved: false, reason });
      if (!answer.success) {
        toast.error(`Failed to ${verb} PTO request`, { description: answer.message });
        return;
      }
      toast.success(approved ? "PTO request approved successfully!" : "PTO request rejected successfully!", {
        description: answer.message,
      });
      setRejecting(null);
      changed();
      close();
    } catch (error) {
      toast.error(`Error ${approved ? "approving" : "rejecting"} PTO request`, {
        description: messageOf(error, "An unexpected error occurred"),
      });
    }
  }

  async function remove(target: CalendarEvent, choices: DeleteChoices) {
    try {
      const answer = await ptoService.deletePTORequest(target.id, choices);
      if (!answer.success) {
        toast.error("Failed to delete PTO request", { description: answer.message });
        return;
      }
      toast.success("PTO request deleted successfully!", { description: answer.message });
      setDeleting(null);
      changed();
      close();
    } catch (error) {
      toast.error("Error deleting PTO request", { description: messageOf(error, "An unexpected error occurred") });
    }
  }

  async function saveEdit(values: PtoFormValues) {
    if (!editing) return;
    let answer;
    try {
      answer = await ptoService.updatePTORequest(editing.id, toRequestBody(values));
    } catch (error) {
      toast.error("Error updating PTO request", { description: messageOf(error, "An unexpected error occurred") });
      throw error;
    }
    if (!answer.success) {
      toast.error("Failed to update PTO request", { description: answer.message });
      // Keeps the edit dialog open.
      throw new Error(answer.message);
    }
    toast.success("PTO request updated successfully!", { description: answer.message });
    changed();
  }

  const buttons = event ? detailsButtons(event, user?.uuid, details?.canApprove ?? false) : null;
  const timeEntry = event ? timeEntryButton(event, details, loading, new Date()) : null;

  return (
    <>
      <Dialog open={open && event !== null} onOpenChange={onOpenChange}>
        <DialogContent
          className="max-h-[90vh] overflow-y-auto"
          onInteractOutside={(outside) => (rejecting || deleting) && outside.preventDefault()}
        >
          <DialogHeader>
            <DialogTitle>PTO Request Details</DialogTitle>
            <DialogDescription>View and manage this PTO request</DialogDescription>
          </DialogHeader>
          {event && (
            <div className="grid gap-3">
              <div className="flex items-center gap-3">
                <Avatar fallback={initialsOf(event.user.name)} />
                <span className="font-medium">{event.user.name}</span>
              </div>
              <div className="flex flex-wrap gap-1">
                <PtoTypeBadge type={event.type} label={capitalised(event.type)} />
                <PtoStatusBadge status={event.status} label={event.status ? capitalised(event.status) : "Pending"} />
                {event.isBonus && <BonusBadge />}
              </div>
              <Line label="From:">{longWhen(event.start)}</Line>
              <Line label="To:">{longWhen(event.end)}</Line>
              {event.created && <Line label="Date Requested:">{format(event.created, "EEEE, MMMM d, yyyy")}</Line>}
              <Line label="Reason:">{event.reason || "No reason provided"}</Line>
              {event.status === "rejected" && (
                <div className="grid gap-1 rounded-md border border-red-200 bg-red-50 p-2 text-sm">
                  <span className="font-medium">Rejection Details:</span>
                  {details?.approvedByName && <span>Rejected by: {details.approvedByName}</span>}
                  <span>Reason: {details?.rejectionReason || "No reason provided"}</span>
                </div>
              )}
            </div>
          )}
          {event && buttons && timeEntry && (
            <DialogFooter className="flex-wrap">
              {buttons.timeEntry && (
                <span title={timeEntry.title}>
                  <Button
                    variant="outline"
                    disabled={timeEntry.disabled}
                    onClick={() => {
                      close();
                      setTimeEntryFor(event.id);
                    }}
                  >
                    {timeEntry.label}
                  </Button>
                </span>
              )}
              {buttons.edit && (
                <Button
                  variant="outline"
                  onClick={() => {
                    close();
                    setEditing(event);
                  }}
                >
                  Edit
                </Button>
              )}
              {buttons.delete && (
                <Button variant="destructive" onClick={() => setDeleting(event)}>
                  Delete
                </Button>
              )}
              {buttons.reject && (
                <Button variant="destructive" onClick={() => setRejecting(event)}>
                  Reject
                </Button>
              )}
              {buttons.approve && <Button onClick={() => void decide(event, true)}>Approve</Button>}
            </DialogFooter>
          )}
        </DialogContent>
      </Dialog>
      <RejectRequestDialog
        open={rejecting !== null}
        onOpenChange={(next) => !next && setRejecting(null)}
        userName={rejecting?.user.name}
        onConfirm={(reason) => (rejecting ? decide(rejecting, false, reason) : Promise.resolve())}
      />
      <DeleteRequestDialog
        key={deleting?.id}
        open={deleting !== null}
        onOpenChange={(next) => !next && setDeleting(null)}
        userName={deleting?.user.name}
        hasScheduleEntry={details?.hasScheduleEntry ?? false}
        hasTimeEntries={details?.hasTimeEntries ?? false}
        onConfirm={(choices) => (deleting ? remove(deleting, choices) : Promise.resolve())}
      />
      <PtoRequestDialog
        open={editing !== null}
        onOpenChange={(next) => !next && setEditing(null)}
        title="Edit PTO Request"
        editMode
        requestId={editing?.id}
        defaultValues={editing ? editDefaults(editing) : undefined}
        onSubmit={saveEdit}
      />
      <TimeEntryDialog requestId={timeEntryFor} onOpenChange={(next) => !next && setTimeEntryFor(null)} onSubmitted={changed} />
    </>
  );
}
