import { initialsOf } from "@/lib/utils";
import { Avatar } from "@/components/ui/avatar";
import type { Ticket } from "../api/ticketTypes";
import { PriorityBadge, StatusBadge, timeAgo } from "../ticketLooks";

function Row({ label, children }: { label: string; children: React.ReactNode }) {
  return (
    <div className="space-y-1">
      <p className="text-xs font-medium uppercase text-muted-foreground">{label}</p>
      <div className="text-sm">{children}</div>
    </div>
  );
}

/** Status, level, type, people and age of the ticket. */
export function DetailsColumn({ ticket }: { ticket: Ticket }) {
  const people = ticket.resources_detail ?? [];
  return (
    <div className="space-y-4 p-4" data-testid="ticket-details">
      <Row label="Status">
        <StatusBadge status={ticket.status} closed={ticket.closed_flag} />
      </Row>
      <Row label="Level">
        <PriorityBadge name={ticket.priority?.name} />
      </Row>
      <Row label="Type">{ticket.record_type}</Row>
      <Row label="Assigned To">
        {people.length === 0
          ? "Unassigned"
          : people.map((person) => (
              <div key={person.identifier ?? person.name} className="flex items-center gap-2 py-0.5">
                <Avatar fallback={initialsOf(person.name)} className="size-6 text-[10px]" />
                <span className="truncate">{person.name}</span>
              </div>
            ))}
      </Row>
      <Row label="Created">{timeAgo(ticket.entered_date_utc)}</Row>
    </div>
  );
}
