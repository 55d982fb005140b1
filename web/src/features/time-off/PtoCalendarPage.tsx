import { useEffect, useRef, useState } from "react";
import { addMonths, isSameDay, isSameMonth } from "date-fns";
import { Plus } from "lucide-react";
import { useAppSelector } from "@/lib/store";
import { useAvailableWidth } from "@/components/layout/AvailableWidthProvider";
import { Button } from "@/components/ui/button";
import { Spinner } from "@/components/ui/spinner";
import type { CalendarEvent } from "./calendarEvent";
import { CalendarLegend } from "./CalendarLegend";
import { eventsOnDay, isAdminViewer, mayOpenEvent, monthGrid } from "./calendarRules";
import { DayEventsDialog } from "./DayEventsDialog";
import { MonthNavigation } from "./MonthNavigation";
import { NarrowMonthView } from "./NarrowMonthView";
import { PtoRequestDetailsDialog } from "./PtoRequestDetailsDialog";
import { PtoRequestDialog } from "./PtoRequestDialog";
import { workdayRange } from "./ptoRequestSchema";
import { useCalendarData } from "./useCalendarData";
import { WideMonthView } from "./WideMonthView";

const NARROW_WIDTH = 650;

export function PtoCalendarPage() {
  const viewer = useAppSelector((state) => state.auth.user);
  const { availableWidth } = useAvailableWidth();
  const narrow = availableWidth <= NARROW_WIDTH;
  const [month, setMonth] = useState(() => new Date());
  const [selected, setSelected] = useState(() => new Date());
  const [openEvent, setOpenEvent] = useState<CalendarEvent | null>(null);
  const [dayShown, setDayShown] = useState<Date | null>(null);
  const [newRequest, setNewRequest] = useState<{ day: Date | null } | null>(null);
  const { events, loading, approver, refresh } = useCalendarData(month);
  const now = new Date();
  const days = monthGrid(month, events, now);
  const mayOpen = (event: CalendarEvent) => mayOpenEvent(event, viewer, approver);
  const wasNarrow = useRef(narrow);

  useEffect(() => {
    // Going narrow selects the day the month view holds.
    if (narrow && !wasNarrow.current) setSelected(month);
    wasNarrow.current = narrow;
  }, [narrow, month]);

  const toToday = () => setMonth(new Date());
  const narrowToday = () => {
    const today = new Date();
    if (isSameDay(selected, today)) return;
    setSelected(today);
    if (!isSameMonth(month, today)) setMonth(today);
  };

  return (
    <div className="flex flex-col gap-4 p-4">
      {!narrow && (
        <div className="flex items-center justify-between gap-2">
          <h2 className="text-2xl font-semibold">PTO Calendar</h2>
          <Button onClick={() => setNewRequest({ day: null })}>
            <Plus />
            New PTO Request
          </Button>
        </div>
      )}
      <MonthNavigation
        month={month}
        compact={narrow}
        onPrevious={() => setMonth((current) => addMonths(current, -1))}
        onToday={narrow ? narrowToday : toToday}
        onNext={() => setMonth((current) => addMonths(current, 1))}
      />
      {!narrow && <CalendarLegend />}
      {loading && (
        <p className="flex items-center gap-2 text-sm text-muted-foreground">
          <Spinner className="size-4" /> Loading PTO requests...
        </p>
      )}
      {narrow ? (
        <NarrowMonthView
          days={days}
          events={events}
          selected={selected}
          now={now}
          contentWidth={availableWidth}
          showStatus={isAdminViewer(viewer)}
          mayOpen={mayOpen}
          onSelect={setSelected}
          onOpenEvent={setOpenEvent}
          onNewRequest={(day) => setNewRequest({ day })}
        />
      ) : (
        <WideMonthView
          days={days}
          now={now}
          mayOpen={mayOpen}
          onOpenEvent={setOpenEvent}
          onShowDay={setDayShown}
          onNewRequest={(day) => setNewRequest({ day })}
        />
      )}
      <DayEventsDialog
        day={dayShown}
        events={dayShown ? eventsOnDay(events, dayShown) : []}
        showPending={isAdminViewer(viewer)}
        mayOpen={mayOpen}
        onClose={() => setDayShown(null)}
        onOpenEvent={setOpenEvent}
      />
      <PtoRequestDetailsDialog
        event={openEvent}
        open={openEvent !== null}
        onOpenChange={(open) => !open && setOpenEvent(null)}
        onDataChanged={refresh}
      />
      <PtoRequestDialog
        open={newRequest !== null}
        onOpenChange={(open) => !open && setNewRequest(null)}
        defaultValues={newRequest?.day ? workdayRange(newRequest.day) : undefined}
        onDataChanged={refresh}
      />
    </div>
  );
}
