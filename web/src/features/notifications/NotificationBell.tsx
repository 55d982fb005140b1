import { useEffect, useRef, useState } from "react";
import { useNavigate, useRouterState } from "@tanstack/react-router";
import { Bell } from "lucide-react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { Popover, PopoverContent, PopoverTrigger } from "@/components/ui/popover";
import { useAvailableWidth } from "@/components/layout/AvailableWidthProvider";
import { cn } from "@/lib/utils";
import { notificationApi } from "./notificationApi";
import { useNotificationCenter } from "./NotificationCenterProvider";
import { NotificationDetailDialog } from "./NotificationDetailDialog";
import {
  NEW_NOTIFICATION_EVENT,
  NOTIFICATION_DELETED_EVENT,
  onWindowEvent,
  PUSH_NOTIFICATION_OPEN_EVENT,
  type PushOpenDetail,
} from "./notificationEvents";
import { NotificationRow } from "./NotificationRow";
import { fromLiveEvent, type AppNotification } from "./types";
import { useMarkRead } from "./useMarkRead";

const HIGHLIGHT_MS = 5000;
const RECENT_COUNT = 10;

export const badgeText = (count: number) => (count > 9 ? "9+" : String(count));

/** The header's bell: the ten most recent notifications, following live changes. */
export function NotificationBell() {
  const { unreadCount, refreshUnreadCount } = useNotificationCenter();
  const { setNotificationsPanelOpen } = useAvailableWidth();
  const navigate = useNavigate();
  const pathname = useRouterState({ select: (state) => state.location.pathname });
  const pathRef = useRef(pathname);
  pathRef.current = pathname;
  const markRead = useMarkRead();
  const [open, setOpen] = useState(false);
  const [loading, setLoading] = useState(false);
  const [items, setItems] = useState<AppNotification[]>([]);
  const [highlighted, setHighlighted] = useState(false);
  const [selected, setSelected] = useState<AppNotification | null>(null);

  const load = async () => {
    setLoading(true);
    try {
      setItems((await notificationApi.getRecentNotifications(1, RECENT_COUNT)).notifications);
    } catch (error) {
      console.error("Failed to load recent notifications:", error);
      toast.error("Failed to load notifications");
      setItems([]);
    } finally {
      setLoading(false);
    }
  };

  const onOpenChange = (next: boolean) => {
    setOpen(next);
    if (next) {
      setHighlighted(false);
      void load();
    }
  };

  const openNotification = async (notification: AppNotification) => {
    setOpen(false);
    const read = await markRead(notification);
    const shown = read ?? notification;
    setItems((rows) => rows.map((row) => (row.id === shown.id ? shown : row)));
    setSelected(shown);
  };

  useEffect(() => {
    let timer: ReturnType<typeof setTimeout> | undefined;
    const offNew = onWindowEvent<Record<string, unknown>>(NEW_NOTIFICATION_EVENT, (detail) => {
      if (!detail) return;
      const notification = fromLiveEvent(detail);
      setItems((rows) => [notification, ...rows.filter((row) => row.id !== notification.id)].slice(0, RECENT_COUNT));
      setHighlighted(true);
      clearTimeout(timer);
      timer = setTimeout(() => setHighlighted(false), HIGHLIGHT_MS);
      void refreshUnreadCount();
    });
    const offDeleted = onWindowEvent<{ deletedId: number }>(NOTIFICATION_DELETED_EVENT, (detail) => {
      setItems((rows) => rows.filter((row) => row.id !== String(detail?.deletedId)));
      void refreshUnreadCount();
    });
    const offPush = onWindowEvent<PushOpenDetail>(PUSH_NOTIFICATION_OPEN_EVENT, (detail) => {
      if (detail?.notification_id === undefined) return;
      // A host's own request to open the dialog is passed on again a second later; take that copy only.
      if (detail.action === "open_notification_modal" && detail._source !== "pageheader_redirect") return;
      void (async () => {
        try {
          if (detail.route && pathRef.current !== `/${detail.route}`) await navigate({ to: `/${detail.route}` });
          const notification = await notificationApi.getNotification(detail.notification_id);
          setSelected((await markRead(notification)) ?? notification);
        } catch (error) {
          console.error("Failed to open notification:", error);
          toast.error("Failed to open notification");
        }
      })();
    });
    return () => {
      clearTimeout(timer);
      offNew();
      offDeleted();
      offPush();
    };
  }, [navigate, refreshUnreadCount, markRead]);

  return (
    <>
      <Popover open={open} onOpenChange={onOpenChange}>
        <PopoverTrigger asChild>
          <Button
            variant="ghost"
            size="icon"
            aria-label="Notifications"
            className={cn("relative", highlighted && "animate-pulse text-primary")}
          >
            <Bell aria-hidden />
            {unreadCount > 0 && (
              <span
                data-testid="unread-badge"
                className="absolute -right-0.5 -top-0.5 flex h-4 min-w-4 items-center justify-center rounded-full bg-destructive px-1 text-[10px] text-white"
              >
                {badgeText(unreadCount)}
              </span>
            )}
          </Button>
        </PopoverTrigger>
        <PopoverContent align="end" className="w-80 p-0">
          <div className="border-b px-3 py-2 text-sm font-semibold">
            Notifications{unreadCount > 0 && <span className="font-normal text-muted-foreground"> ({unreadCount} unread)</span>}
          </div>
          <div className="max-h-96 overflow-auto">
            {loading && <p className="p-4 text-center text-sm text-muted-foreground">Loading notifications...</p>}
            {!loading && items.length === 0 && <p className="p-4 text-center text-sm text-muted-foreground">No recent notifications</p>}
            {!loading &&
              items.map((notification) => (
                <NotificationRow
                  key={notification.id}
                  notification={notification}
                  onOpen={() => void openNotification(notification)}
                  onChanged={(changed) => {
                    setItems((rows) => rows.map((row) => (row.id === changed.id ? changed : row)));
                    void refreshUnreadCount();
                  }}
                  onDeleted={() => undefined}
                />
              ))}
          </div>
          {!loading && items.length > 0 && (
            <Button
              variant="ghost"
              className="w-full rounded-none border-t"
              onClick={() => {
                setOpen(false);
                setNotificationsPanelOpen(true);
              }}
            >
              See all recent activity
            </Button>
          )}
        </PopoverContent>
      </Popover>
      <NotificationDetailDialog notification={selected} open={selected !== null} onOpenChange={(next) => !next && setSelected(null)} />
    </>
  );
}
