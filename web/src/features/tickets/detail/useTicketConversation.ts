import { useCallback, useEffect, useState } from "react";
import { toast } from "sonner";
import { ticketApi } from "../api/ticketApi";
import type { StatusOption, Ticket, TimelineItem } from "../api/ticketTypes";
import { statusOf } from "./errorStatus";

/** One ticket with its timeline (oldest first), loaded page by page, and its status options. */
export function useTicketConversation(ticketId: string) {
  const [ticket, setTicket] = useState<Ticket | null>(null);
  const [items, setItems] = useState<TimelineItem[]>([]);
  const [page, setPage] = useState(1);
  const [hasMore, setHasMore] = useState(false);
  const [loadingMore, setLoadingMore] = useState(false);
  const [notFound, setNotFound] = useState(false);
  const [statuses, setStatuses] = useState<StatusOption[] | null>(null);
  const [loadCount, setLoadCount] = useState(0);

  useEffect(() => {
    let current = true;
    const id = Number(ticketId);
    Promise.all([ticketApi.getTicket(id), ticketApi.getTicketNotes(ticketId, 1)])
      .then(([loaded, notes]) => {
        if (!current) return;
        setTicket(loaded);
        setItems([...notes.results].reverse());
        setHasMore(Boolean(notes.next));
        setLoadCount((count) => count + 1);
      })
      .catch((error: unknown) => {
        if (!current) return;
        const status = statusOf(error);
        if (status === 404 || status === 403) setNotFound(true);
        else toast.error("Failed to load ticket details");
      });
    return () => {
      current = false;
    };
  }, [ticketId]);

  const loadedId = ticket?.id;
  useEffect(() => {
    if (loadedId === undefined) return;
    ticketApi
      .getAvailableStatuses(loadedId)
      .then(setStatuses)
      .catch((error: unknown) => {
        console.error("Failed to load available statuses:", error);
        setStatuses([]);
      });
  }, [loadedId]);

  /** Switches to the not-found view for a 404; true when it did. */
  const notFoundOn = useCallback((error: unknown) => {
    if (statusOf(error) !== 404) return false;
    setNotFound(true);
    return true;
  }, []);

  const loadMore = useCallback(async () => {
    setLoadingMore(true);
    try {
      const next = page + 1;
      const notes = await ticketApi.getTicketNotes(ticketId, next);
      setItems((shown) => [...[...notes.results].reverse(), ...shown]);
      setHasMore(Boolean(notes.next));
      setPage(next);
      return true;
    } catch (error) {
      if (!notFoundOn(error)) toast.error("Failed to load more messages");
      return false;
    } finally {
      setLoadingMore(false);
    }
  }, [page, ticketId, notFoundOn]);

  const append = useCallback((added: TimelineItem[]) => setItems((shown) => [...shown, ...added]), []);

  return { ticket, setTicket, items, hasMore, loadingMore, loadMore, append, notFound, notFoundOn, statuses, loadCount };
}
