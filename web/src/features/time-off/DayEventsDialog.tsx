import { format } from "date-fns";
import { Dialog, DialogContent, DialogDescription, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { cn } from "@/lib/utils";
import { shortWhen } from "./textFormats";
import type { CalendarEvent } from "./calendarEvent";
import { CALENDAR_COLOURS, PtoStatusBadge, PtoTypeBadge } from "./ptoBadges";

interface DayEventsDialogProps {
  day: Date | null;
  events: CalendarEvent[];
  showPending: boolean;
  mayOpen: (event: CalendarEvent) => boolean;
  onClose: () => void;
  onOpenEvent: (event: CalendarEvent) => void;
}

export function DayEventsDialog({ day, events, showPending, mayOpen, onClose, onOpenEvent }: DayEventsDialogProps) {
  return (
    <Dialog open={day !== null} onOpenChange={(open) => !open && onClose()}>
      <DialogContent className="max-h-[90vh] overflow-y-auto">
        <DialogHeader>
          <DialogTitle>Events for {day ? format(day, "MMMM d, yyyy") : ""}</DialogTitle>
          <DialogDescription className="sr-only">Time off on this day</DialogDescription>
        </DialogHeader>
        {events.length === 0 ? (
          <p className="text-sm text-muted-foreground">No events for this day</p>
        ) : (
          <ul className="grid gap-2">
            {events.map((event) => {
              const open = mayOpen(event);
              return (
                <li key={event.id}>
                  <button
                    type="button"
                    disabled={!open}
                    className="grid w-full gap-1 rounded-md border p-2 text-left text-sm enabled:hover:bg-accent disabled:cursor-default"
                    onClick={() => {
                      onClose();
                      onOpenEvent(event);
                    }}
                  >
                    <span className="flex flex-wrap items-center gap-2">
                      <span className={cn("size-2.5 rounded-full", CALENDAR_COLOURS[event.color])} />
                      <span className="font-medium">{event.user.name}</span>
                      {showPending && event.status === "pending" && <PtoStatusBadge status="pending" />}
                      <PtoTypeBadge type={event.type} />
                    </span>
                    <span>From: {shortWhen(event.start)}</span>
                    <span>To: {shortWhen(event.end)}</span>
                  </button>
                </li>
              );
            })}
          </ul>
        )}
      </DialogContent>
    </Dialog>
  );
}
