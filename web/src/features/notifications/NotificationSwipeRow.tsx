import { useRef, useState, type PointerEvent, type ReactNode } from "react";
import { toast } from "sonner";
import { cn } from "@/lib/utils";
import { deleteNotification } from "./DeleteNotificationButton";
import { notificationApi } from "./notificationApi";
import type { AppNotification } from "./types";

const STRIP_WIDTH = 160;
const SWIPE_THRESHOLD = 80;
const DRAG_SETTLE_MS = 100;

interface Props {
  notification: AppNotification;
  children: ReactNode;
  onMarkedRead?: () => void;
  onMarkedUnread?: () => void;
  onDeleted?: () => void;
  onTap?: () => void;
  open: boolean;
  onOpenChange: (open: boolean) => void;
}

/** A touch row whose content slides over its Read/Unread and Delete actions. */
export function NotificationSwipeRow({
  notification,
  children,
  onMarkedRead,
  onMarkedUnread,
  onDeleted,
  onTap,
  open,
  onOpenChange,
}: Props) {
  const start = useRef<number | null>(null);
  const draggedUntil = useRef(0);
  const [offset, setOffset] = useState(0);

  const onPointerDown = (event: PointerEvent) => {
    start.current = event.clientX;
  };
  const onPointerMove = (event: PointerEvent) => {
    if (start.current === null) return;
    setOffset(event.clientX - start.current);
  };
  const onPointerUp = (event: PointerEvent) => {
    if (start.current === null) return;
    const moved = event.clientX - start.current;
    start.current = null;
    setOffset(0);
    if (Math.abs(moved) < 5) {
      if (Date.now() > draggedUntil.current) onTap?.();
      return;
    }
    draggedUntil.current = Date.now() + DRAG_SETTLE_MS;
    if (moved < -SWIPE_THRESHOLD) onOpenChange(true);
    else if (moved > SWIPE_THRESHOLD) onOpenChange(false);
  };

  const toggleRead = async () => {
    if (notification.isRead) {
      if (await notificationApi.markAsUnread(notification.id)) {
        toast.success("Marked as unread");
        onMarkedUnread?.();
        onOpenChange(false);
      } else toast.error("Failed to mark as unread");
    } else if (await notificationApi.markAsRead(notification.id)) {
      toast.success("Marked as read");
      onMarkedRead?.();
      onOpenChange(false);
    } else toast.error("Failed to mark as read");
  };
  const remove = async () => {
    if (await deleteNotification(notification)) onDeleted?.();
  };

  const base = open ? -STRIP_WIDTH : 0;
  const shift = Math.max(-STRIP_WIDTH, Math.min(0, base + offset));
  return (
    <div className="relative overflow-hidden">
      <div className="absolute inset-y-0 right-0 flex" style={{ width: STRIP_WIDTH }}>
        <button className="flex-1 bg-blue-500 text-xs text-white" onClick={() => void toggleRead()}>
          {notification.isRead ? "Unread" : "Read"}
        </button>
        <button className="flex-1 bg-red-500 text-xs text-white" onClick={() => void remove()}>
          Delete
        </button>
      </div>
      <div
        className={cn("relative touch-pan-y bg-background", start.current === null && "transition-transform duration-300 ease-out")}
        style={{ transform: `translateX(${shift}px)` }}
        onPointerDown={onPointerDown}
        onPointerMove={onPointerMove}
        onPointerUp={onPointerUp}
        onPointerCancel={() => ((start.current = null), setOffset(0))}
      >
        {children}
      </div>
    </div>
  );
}
