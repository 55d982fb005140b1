import { startOfDay } from "date-fns";
import { cn } from "@/lib/utils";
import type { CalendarEvent } from "./calendarEvent";
import type { GridDay } from "./calendarRules";
import { CALENDAR_COLOURS } from "./ptoBadges";

const WEEKDAYS = ["Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"];
const CHIPS_PER_DAY = 5;

interface WideMonthViewProps {
  days: GridDay[];
  now: Date;
  mayOpen: (event: CalendarEvent) => boolean;
  onOpenEvent: (event: CalendarEvent) => void;
  onShowDay: (day: Date) => void;
  onNewRequest: (day: Date) => void;
}

export function WideMonthView({ days, now, mayOpen, onOpenEvent, onShowDay, onNewRequest }: WideMonthViewProps) {
  const today = startOfDay(now);
  return (
    <div className="overflow-hidden rounded-lg border">
      <div className="grid grid-cols-7 border-b bg-muted text-center text-sm font-medium">
        {WEEKDAYS.map((name) => (
          <div key={name} className="py-2">
            {name}
          </div>
        ))}
      </div>
      <div className="grid grid-cols-7">
        {days.map((day) => {
          const hidden = day.events.length - CHIPS_PER_DAY;
          return (
            <div
              key={day.date.toISOString()}
              data-testid="calendar-day"
              data-date={`${day.date.getFullYear()}-${day.date.getMonth() + 1}-${day.date.getDate()}`}
              className={cn(
                "flex min-h-[180px] cursor-pointer flex-col gap-1 border-b border-r p-1",
                !day.inMonth && "bg-muted/40 text-muted-foreground",
                day.isToday && "ring-2 ring-inset ring-primary",
              )}
              onClick={() => day.date >= today && onNewRequest(day.date)}
            >
              <span className="text-sm font-medium">{day.date.getDate()}</span>
              {day.events.slice(0, CHIPS_PER_DAY).map((event) => {
                const open = mayOpen(event);
                return (
                  <button
                    key={event.id}
                    type="button"
                    aria-disabled={!open || undefined}
                    data-status={event.status}
                    title={event.title}
                    className={cn(
                      "truncate rounded px-1.5 py-0.5 text-left text-xs text-white",
                      CALENDAR_COLOURS[event.color],
                      event.status === "pending" && "border-2 border-dashed border-white/80 opacity-70",
                      !open && "cursor-default",
                    )}
                    onClick={(click) => {
                      click.stopPropagation();
                      if (open) onOpenEvent(event);
                    }}
                  >
                    {event.user.name}
                  </button>
                );
              })}
              {hidden > 0 && (
                <button
                  type="button"
                  className="text-left text-xs text-muted-foreground hover:underline"
                  onClick={(click) => {
                    click.stopPropagation();
                    onShowDay(day.date);
                  }}
                >
                  +{hidden} more
                </button>
              )}
            </div>
          );
        })}
      </div>
    </div>
  );
}
