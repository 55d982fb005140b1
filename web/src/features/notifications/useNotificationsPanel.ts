import { useCallback, useEffect, useRef, useState } from "react";
import { toast } from "sonner";
import { notificationApi } from "./notificationApi";
import { useNotificationCenter } from "./NotificationCenterProvider";
import { NEW_NOTIFICATION_EVENT, NOTIFICATION_DELETED_EVENT, onWindowEvent } from "./notificationEvents";
import { PANEL_PAGE_SIZE } from "./panelFooter";
import { fromLiveEvent, type AppNotification } from "./types";

export type PanelFilter = "all" | "unread";
const HIGHLIGHT_MS = 5000;

interface PanelPage {
  rows: AppNotification[];
  page: number;
  totalPages: number;
  total: number;
}

const EMPTY: PanelPage = { rows: [], page: 1, totalPages: 1, total: 0 };

/** The panel's paged list for one filter, kept in step with live events while open. */
export function useNotificationsPanel(open: boolean) {
  const { unreadCount, refreshUnreadCount } = useNotificationCenter();
  const [filter, setFilterState] = useState<PanelFilter>("all");
  const [data, setData] = useState<PanelPage>(EMPTY);
  const [loading, setLoading] = useState(false);
  const [totals, setTotals] = useState<Partial<Record<PanelFilter, number>>>({});
  const [highlights, setHighlights] = useState<Set<string>>(new Set());
  const state = useRef({ filter, data, loading, open });
  state.current = { filter, data, loading, open };

  const load = useCallback(async (which: PanelFilter, page: number) => {
    setLoading(true);
    try {
      const fetch = which === "all" ? notificationApi.getAllNotifications : notificationApi.getUnreadNotifications;
      const answer = await fetch(page, PANEL_PAGE_SIZE);
      setData({ rows: answer.notifications, page: answer.page, totalPages: answer.totalPages, total: answer.total });
      setTotals((known) => ({ ...known, [which]: answer.total }));
    } catch (error) {
      console.error("Failed to load notifications:", error);
      toast.error("Failed to load notifications");
      setData(EMPTY);
    } finally {
      setLoading(false);
    }
  }, []);

  useEffect(() => {
    if (open) void load(filter, 1);
    else setHighlights(new Set());
  }, [open, filter, load]);

  const goToPage = (page: number) => {
    const { data: current, loading: busy } = state.current;
    if (page < 1 || page > current.totalPages || page === current.page || busy) return;
    void load(state.current.filter, page);
  };

  const highlight = (id: string) => {
    setHighlights((ids) => new Set(ids).add(id));
    setTimeout(
      () =>
        setHighlights((ids) => {
          const next = new Set(ids);
          next.delete(id);
          return next;
        }),
      HIGHLIGHT_MS,
    );
  };

  useEffect(() => {
    const offNew = onWindowEvent<Record<string, unknown>>(NEW_NOTIFICATION_EVENT, (detail) => {
      const { open: isOpen, data: current, filter: which } = state.current;
      if (detail && isOpen && current.page === 1) {
        const notification = fromLiveEvent(detail);
        setData((page) => ({
          ...page,
          rows: [notification, ...page.rows.filter((row) => row.id !== notification.id)],
          total: page.total + 1,
        }));
        setTotals((known) => ({ ...known, [which]: (known[which] ?? current.total) + 1 }));
        highlight(notification.id);
      }
      void refreshUnreadCount();
    });
    const offDeleted = onWindowEvent<{ deletedId: number }>(NOTIFICATION_DELETED_EVENT, (detail) => {
      setData((page) => ({ ...page, rows: page.rows.filter((row) => row.id !== String(detail?.deletedId)) }));
      if (state.current.open) void load(state.current.filter, state.current.data.page);
      void refreshUnreadCount();
    });
    return () => {
      offNew();
      offDeleted();
    };
  }, [load, refreshUnreadCount]);

  const countText = (which: PanelFilter): string => {
    const known = totals[which];
    if (known !== undefined) return String(known);
    if (filter === which) return String(data.total);
    return which === "unread" ? String(unreadCount) : "...";
  };

  return {
    filter,
    setFilter: (which: PanelFilter) => setFilterState(which),
    data,
    loading,
    highlights,
    unhighlight: (id: string) =>
      setHighlights((ids) => {
        const next = new Set(ids);
        next.delete(id);
        return next;
      }),
    replaceRow: (row: AppNotification) =>
      setData((page) => ({ ...page, rows: page.rows.map((item) => (item.id === row.id ? row : item)) })),
    markAllRead: () => setData((page) => ({ ...page, rows: page.rows.map((row) => ({ ...row, isRead: true })) })),
    reload: () => void load(state.current.filter, state.current.data.page),
    goToPage,
    countText,
    unreadCount,
    refreshUnreadCount,
  };
}
