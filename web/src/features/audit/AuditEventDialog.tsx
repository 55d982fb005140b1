import { Dialog, DialogContent, DialogDescription, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import type { AuditEvent } from "./auditApi";

const dateTime = (value: string) => new Date(value).toLocaleString();

export function AuditEventDialog({ event, onClose }: { event: AuditEvent | null; onClose: () => void }) {
  return (
    <Dialog open={event !== null} onOpenChange={(open) => !open && onClose()}>
      {event && (
        <DialogContent className="max-w-2xl">
          <DialogHeader>
            <DialogTitle>{event.event}</DialogTitle>
            <DialogDescription>{`${dateTime(event.created)}${event.actor_email ? ` — ${event.actor_email}` : ""}`}</DialogDescription>
          </DialogHeader>
          <dl className="grid grid-cols-[8rem_1fr] gap-2 text-sm">
            <dt className="text-muted-foreground">Company</dt>
            <dd>{event.company_identifier ?? "—"}</dd>
            <dt className="text-muted-foreground">Target</dt>
            <dd>{event.target_type ? `${event.target_type} #${event.target_id}` : "—"}</dd>
            <dt className="text-muted-foreground">Correlation ID</dt>
            <dd className="break-all">{event.correlation_id ?? "—"}</dd>
          </dl>
          <div className="grid gap-1 text-sm">
            <span className="text-muted-foreground">Metadata</span>
            <pre className="max-h-80 overflow-auto rounded-md bg-muted p-3 text-xs">{JSON.stringify(event.metadata, null, 2)}</pre>
          </div>
        </DialogContent>
      )}
    </Dialog>
  );
}
