import { useCallback } from "react";
import { ticketApi } from "../api/ticketApi";
import type { TicketListItem, TicketListResponse } from "../api/ticketTypes";
import { isUnread } from "./TicketRow";

/** Marks an unread ticket read at the back end and, on success, in the shown page. */
export function useMarkReadOnSelect(setData: (update: (data: TicketListResponse) => TicketListResponse) => void) {
  return useCallback(
    (ticket: TicketListItem) => {
      if (!isUnread(ticket)) return;
      ticketApi
        .markTicketRead(ticket.id)
        .then(() =>
          setData((data) => ({
            ...data,
            results: data.results.map((row) =>
              row.id === ticket.id ? { ...row, read_status: [{ user: 0, read_at: new Date().toISOString() }] } : row,
            ),
          })),
        )
        .catch((error: unknown) => console.error("Failed to mark ticket as read:", error));
    },
    [setData],
  );
}
