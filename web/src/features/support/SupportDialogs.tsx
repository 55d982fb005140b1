import { CheckCircle2, TriangleAlert } from "lucide-react";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { openChatsText, type OpenChat } from "@/features/chat";
import { dedupeRepeatedText } from "./dedupeRepeatedText";
import { errorDialogText } from "./supportRules";

export function SubmittedDialog({ onViewTicket, onClose }: { onViewTicket: () => void; onClose: () => void }) {
  return (
    <Dialog open onOpenChange={(open) => !open && onClose()}>
      <DialogContent>
        <DialogHeader className="items-center text-center">
          <CheckCircle2 aria-hidden className="size-12 text-green-600" />
          <DialogTitle>Ticket Submitted</DialogTitle>
          <DialogDescription>Your support ticket has been successfully submitted.</DialogDescription>
        </DialogHeader>
        <DialogFooter>
          <Button variant="outline" onClick={onClose}>
            Create Another
          </Button>
          <Button
            onClick={() => {
              onViewTicket();
              onClose();
            }}
          >
            View Ticket
          </Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}

export function ErrorDialog({ failures, onRetry, onClose }: { failures: number; onRetry: () => void; onClose: () => void }) {
  const { title, lines, canRetry } = errorDialogText(failures);
  return (
    <Dialog open onOpenChange={(open) => !open && onClose()}>
      <DialogContent>
        <DialogHeader className="items-center text-center">
          <TriangleAlert aria-hidden className="size-12 text-destructive" />
          <DialogTitle>{title}</DialogTitle>
          {lines.map((line) => (
            <DialogDescription key={line}>{line}</DialogDescription>
          ))}
        </DialogHeader>
        <DialogFooter>
          <Button variant="outline" onClick={onClose}>
            Close
          </Button>
          {canRetry && <Button onClick={onRetry}>Try Again</Button>}
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}

interface OpenChatsProps {
  ticketId: number;
  chats: OpenChat[];
  onCloseAndStart: () => void;
  onViewTicket: () => void;
  onSeeExisting: () => void;
  onClose: () => void;
}

export function OpenChatsCreatedDialog({ ticketId, chats, onCloseAndStart, onViewTicket, onSeeExisting, onClose }: OpenChatsProps) {
  return (
    <Dialog open onOpenChange={(open) => !open && onClose()}>
      <DialogContent>
        <DialogHeader>
          <DialogTitle>{`Ticket #${ticketId} Created!`}</DialogTitle>
          <DialogDescription>Your support ticket has been created successfully.</DialogDescription>
          <DialogDescription>{openChatsText(chats.length)}</DialogDescription>
        </DialogHeader>
        <DialogFooter className="flex-wrap">
          <Button variant="outline" onClick={onSeeExisting}>
            See Existing Chats
          </Button>
          <Button variant="outline" onClick={onViewTicket}>
            View Ticket
          </Button>
          <Button onClick={onCloseAndStart}>Close Chats & Start New</Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}

interface ScheduleConfirmProps {
  firstName: string;
  email: string;
  summary: string;
  onConfirm: () => void;
  onClose: () => void;
}

export function ScheduleConfirmDialog({ firstName, email, summary, onConfirm, onClose }: ScheduleConfirmProps) {
  return (
    <Dialog open onOpenChange={(open) => !open && onClose()}>
      <DialogContent>
        <DialogHeader>
          <DialogTitle>{`Schedule a Call for ${firstName}?`}</DialogTitle>
          <DialogDescription>
            {`This will create a ticket and send an email to ${email} where they can schedule a time for a call with support about this issue.`}
          </DialogDescription>
        </DialogHeader>
        <div className="rounded-md bg-muted p-3 text-sm">
          <p className="text-muted-foreground">Regarding issue:</p>
          <p className="font-medium">{dedupeRepeatedText(summary)}</p>
        </div>
        <DialogFooter>
          <Button variant="outline" onClick={onClose}>
            Cancel
          </Button>
          <Button onClick={onConfirm}>Confirm & Send Email</Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}
