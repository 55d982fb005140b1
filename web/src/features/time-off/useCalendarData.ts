import { useCallback, useEffect, useState } from "react";
import { toCalendarEvent, type CalendarEvent } from "./calendarEvent";
import { gridWindow } from "./calendarRules";
import { ptoService } from "./ptoService";
import type { ApproverData } from "./ptoServiceTypes";

const NO_APPROVER: ApproverData = { isBackupApprover: false, approvableEmployeeIds: [] };

/** The month grid's events and the viewer's approver data (loaded once per visit). */
export function useCalendarData(month: Date) {
  const [events, setEvents] = useState<CalendarEvent[]>([]);
  const [loading, setLoading] = useState(false);
  const [approver, setApprover] = useState<ApproverData>(NO_APPROVER);
  const { startDate, endDate } = gridWindow(month);

  useEffect(() => {
    let live = true;
    ptoService
      .getMyApprovableEmployees()
      .then((data) => live && setApprover(data))
      .catch((error: unknown) => console.error("Failed to fetch approver data:", error));
    return () => {
      live = false;
    };
  }, []);

  useEffect(() => {
    let live = true;
    setLoading(true);
    ptoService
      .getCalendarEvents(startDate, endDate)
      .then((requests) => live && setEvents(requests.map(toCalendarEvent)))
      .catch((error: unknown) => {
        console.error("Failed to fetch PTO requests for calendar:", error);
        if (live) setEvents([]);
      })
      .finally(() => live && setLoading(false));
    return () => {
      live = false;
    };
  }, [startDate, endDate]);

  const refresh = useCallback(() => {
    ptoService
      .getCalendarEvents(startDate, endDate)
      .then((requests) => setEvents(requests.map(toCalendarEvent)))
      .catch((error: unknown) => console.error("Failed to refresh calendar data:", error));
  }, [startDate, endDate]);

  return { events, loading, approver, refresh };
}
