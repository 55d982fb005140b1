import { colourOfType, type PtoColour, type PtoRequest, type PtoStatus } from "./ptoTypes";

export interface CalendarEvent {
  id: string;
  title: string;
  start: Date;
  end: Date;
  color: PtoColour;
  user: { id: string; name: string };
  status: PtoStatus;
  /** The type label in lower case. */
  type: string;
  created: Date | null;
  isBonus: boolean;
  reason: string;
}

export function toCalendarEvent(request: PtoRequest): CalendarEvent {
  return {
    id: request.id,
    title: `${request.userName} - ${request.type}`,
    start: request.startDateTime,
    end: request.endDateTime,
    color: colourOfType(request.type),
    user: { id: request.userUuid, name: request.userName },
    status: request.status,
    type: request.type.toLowerCase(),
    created: request.created,
    isBonus: request.isBonus,
    reason: request.reason,
  };
}
