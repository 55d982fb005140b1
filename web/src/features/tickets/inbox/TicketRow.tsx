import { Avatar } from "@/components/ui/avatar";
import { Badge } from "@/components/ui/badge";
import { cn, initialsOf } from "@/lib/utils";
import type { TicketListItem } from "../api/ticketTypes";
import { PriorityBadge, StatusBadge, timeAgo } from "../ticketLooks";

export const isUnread = (ticket: TicketListItem) => !ticket.read_status || ticket.read_status.length === 0;

export function TicketRow({
  ticket,
  selected,
  isMobile,
  onSelect,
}: {
  ticket: TicketListItem;
  selected: boolean;
  isMobile: boolean;
  onSelect: () => void;
}) {
  return (
    <button
      type="button"
      data-testid="ticket-row"
      aria-current={selected || undefined}
      onClick={onSelect}
      className={cn("flex w-full gap-3 border-b px-3 py-2.5 text-left hover:bg-accent/60", selected && "bg-accent")}
    >
      {!isMobile && <Avatar fallback={initialsOf(ticket.contact_name)} className={cn(selected && "ring-2 ring-primary")} />}
      <div className="min-w-0 flex-1 space-y-1">
        <div className="flex items-center gap-2 text-xs text-muted-foreground">
          <span className="max-w-[200px] truncate font-medium text-foreground">{ticket.contact_name}</span>
          <span>#{ticket.id}</span>
          <span className="ml-auto shrink-0">{timeAgo(ticket.last_updated_utc)}</span>
        </div>
        <p className={cn("truncate text-sm", isUnread(ticket) ? "font-semibold" : "font-normal")}>{ticket.summary}</p>
        <div className="flex flex-wrap gap-1">
          {ticket.record_type && <Badge>{ticket.record_type}</Badge>}
          <PriorityBadge name={ticket.priority?.name} />
          <StatusBadge status={ticket.status} closed={ticket.closed_flag} />
        </div>
      </div>
    </button>
  );
}
