import { format, isSameDay, startOfDay } from "date-fns";
import { Plus } from "lucide-react";
import { Button } from "@/components/ui/button";
import { cn } from "@/lib/utils";
import { shortWhen } from "./textFormats";
import type { CalendarEvent } from "./calendarEvent";
import { eventsOnDay, rowScale, type GridDay } from "./calendarRules";
import { BonusBadge, CALENDAR_COLOURS, PtoStatusBadge, PtoTypeBadge } from "./ptoBadges";

const INITIALS = ["Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"];
const BARS_PER_DAY = 3;

interface NarrowMonthViewProps {
  days: GridDay[];
  events: CalendarEvent[];
  selected: Date;
  now: Date;
  contentWidth: number;
  showStatus: boolean;
  mayOpen: (event: CalendarEvent) => boolean;
  onSelect: (day: Date) => void;
  onOpenEvent: (event: CalendarEvent) => void;
  onNewRequest: (day: Date) => void;
}

export function NarrowMonthView(props: NarrowMonthViewProps) {
  const { days, events, selected, now, contentWidth, showStatus, mayOpen, onSelect, onOpenEvent, onNewRequest } = props;
  const past = startOfDay(selected) < startOfDay(now);
  const onDay = eventsOnDay(events, selected);
  const scale = rowScale(contentWidth);
  const selectedText = selected.toLocaleDateString("en-US", { weekday: "short", month: "short", day: "numeric" }) || "selected date";

  return (
    <div className="grid gap-4">
      <div className="grid grid-cols-7 gap-1 text-center text-xs">
        {INITIALS.map((name) => (
          <span key={name} className="font-medium text-muted-foreground">
            {name}
          </span>
        ))}
        {days.map((day) => {
          const chosen = isSameDay(day.date, selected);
          return (
            <button
              key={day.date.toISOString()}
              type="button"
              aria-pressed={chosen}
              aria-label={format(day.date, "MMMM d, yyyy")}
              className={cn(
                "flex h-11 flex-col items-center justify-start gap-0.5 rounded-md pt-1",
                !day.inMonth && "text-muted-foreground opacity-60",
                day.isToday && "font-bold",
                chosen ? "bg-primary text-primary-foreground" : "hover:bg-accent",
              )}
              onClick={() => onSelect(day.date)}
            >
              {day.date.getDate()}
              <span className="flex items-center gap-0.5">
                {day.events.slice(0, BARS_PER_DAY).map((event) => (
                  <span
                    key={event.id}
                    className={cn("h-1 w-2 rounded-full", CALENDAR_COLOURS[event.color], event.status === "pending" && "opacity-60")}
                  />
                ))}
                {day.events.length > BARS_PER_DAY && <span className="text-[9px]">+{day.events.length - BARS_PER_DAY}</span>}
              </span>
            </button>
          );
        })}
      </div>
      <div className="flex items-center justify-between gap-2">
        <h3 className="font-semibold">PTO on {selectedText}</h3>
        <Button
          size="sm"
          disabled={past}
          title={past ? "Cannot create PTO request for past dates" : "Create new PTO request"}
          onClick={() => onNewRequest(selected)}
        >
          <Plus />
          PTO
        </Button>
      </div>
      {onDay.length === 0 ? (
        <p className="text-sm text-muted-foreground">No PTO requests for this date</p>
      ) : (
        <ul className="grid gap-2">
          {onDay.map((event) => (
            <li key={event.id} style={{ transform: `scale(${scale})`, transformOrigin: "top left", width: `${100 / scale}%` }}>
              <button
                type="button"
                disabled={!mayOpen(event)}
                className="grid w-full gap-1 rounded-md border p-2 text-left text-sm enabled:hover:bg-accent disabled:cursor-default"
                onClick={() => onOpenEvent(event)}
              >
                <span className="font-medium">{event.user.name}</span>
                <span>From: {shortWhen(event.start)}</span>
                <span>To: {shortWhen(event.end)}</span>
                <span className="flex flex-wrap gap-1">
                  {showStatus && <PtoStatusBadge status={event.status} label={event.status === "approved" ? "Approved" : "Pending"} />}
                  {showStatus && event.isBonus && <BonusBadge />}
                  <PtoTypeBadge type={event.type} />
                </span>
                {showStatus && event.reason && <span className="text-muted-foreground">{event.reason}</span>}
              </button>
            </li>
          ))}
        </ul>
      )}
    </div>
  );
}
