import { initialsOf } from "@/lib/utils";
import { useState, type ReactNode } from "react";
import { ArrowLeft, Check, PanelRightClose, PanelRightOpen } from "lucide-react";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogFooter, DialogHeader, DialogTitle, DialogClose } from "@/components/ui/dialog";
import { Avatar } from "@/components/ui/avatar";
import { Badge } from "@/components/ui/badge";
import { Tooltip } from "@/components/ui/tooltip";
import type { Ticket } from "../api/ticketTypes";
import { timeAgo } from "../ticketLooks";
import { NoteMarkdown } from "./NoteMarkdown";

interface Props {
  ticket: Ticket;
  detailsDisplay: "dialog" | "panel";
  detailsOpen: boolean;
  onToggleDetails: () => void;
  onBack: () => void;
  actions: ReactNode;
}

function CopyId({ id }: { id: number }) {
  const [copied, setCopied] = useState(false);
  const copy = async () => {
    await navigator.clipboard.writeText(String(id)).catch(() => undefined);
    setCopied(true);
    setTimeout(() => setCopied(false), 2000);
  };
  return (
    <button type="button" onClick={() => void copy()}>
      <span className="sr-only">Copy ticket id </span>
      <Badge className="gap-1 font-mono">
        #{id}
        {copied && <Check className="size-3" aria-hidden />}
      </Badge>
    </button>
  );
}

function SummaryDialog({ ticket, onClose }: { ticket: Ticket; onClose: () => void }) {
  return (
    <Dialog open onOpenChange={(open) => !open && onClose()}>
      <DialogContent className="max-h-[85vh] overflow-y-auto">
        <DialogHeader>
          <DialogTitle>Ticket Details</DialogTitle>
        </DialogHeader>
        <div className="space-y-1">
          <p className="text-sm font-medium">Summary</p>
          <p className="text-sm">{ticket.summary || "N/A"}</p>
        </div>
        <div className="space-y-1">
          <p className="text-sm font-medium">Initial Description</p>
          {ticket.initial_description ? (
            <NoteMarkdown text={ticket.initial_description} />
          ) : (
            <p className="text-sm">No initial description provided.</p>
          )}
        </div>
        <DialogFooter>
          <DialogClose asChild>
            <Button variant="outline">Close</Button>
          </DialogClose>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}

/** Back, title, id, meta line and the ticket's actions. */
export function TicketHeader({ ticket, detailsDisplay, detailsOpen, onToggleDetails, onBack, actions }: Props) {
  const [summaryOpen, setSummaryOpen] = useState(false);
  const people = ticket.resources_detail ?? [];
  return (
    <header className="flex items-center gap-2 border-b px-3 py-2 @max-3xl:gap-1 @max-3xl:px-2">
      <Button variant="ghost" size="icon" aria-label="Back" onClick={onBack}>
        <ArrowLeft aria-hidden />
      </Button>
      <div className="min-w-0 flex-1">
        <div className="flex items-center gap-2">
          <Tooltip label="Click to view full summary and description" side="bottom">
            <button type="button" className="min-w-0 truncate text-left font-semibold" onClick={() => setSummaryOpen(true)}>
              {ticket.summary}
            </button>
          </Tooltip>
          <CopyId id={ticket.id} />
        </div>
        <div className="flex items-center gap-1.5 text-xs text-muted-foreground">
          {detailsDisplay !== "dialog" && <span className="hidden min-[520px]:inline">• Opened {timeAgo(ticket.entered_date_utc)}</span>}
          {ticket.contact_name && <span className="hidden xl:inline">• {ticket.contact_name}</span>}
          {people.length > 0 && (
            <span className="hidden items-center gap-1 2xl:inline-flex">
              • Assigned to:
              <span className="flex -space-x-1.5">
                {people.map((person) => (
                  <Tooltip key={person.identifier ?? person.name} label={person.name ?? ""} side="bottom">
                    <span>
                      <Avatar fallback={initialsOf(person.name)} className="size-5 border-2 border-background text-[9px]" />
                    </span>
                  </Tooltip>
                ))}
              </span>
            </span>
          )}
        </div>
      </div>
      {actions}
      <Button variant="ghost" size="icon" aria-label={detailsOpen ? "Collapse details" : "Expand details"} onClick={onToggleDetails}>
        {detailsOpen ? <PanelRightClose aria-hidden /> : <PanelRightOpen aria-hidden />}
      </Button>
      {summaryOpen && <SummaryDialog ticket={ticket} onClose={() => setSummaryOpen(false)} />}
    </header>
  );
}
