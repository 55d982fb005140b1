import { useState } from "react";
import { cn } from "@/lib/utils";
import { DeleteNotificationButton } from "./DeleteNotificationButton";
import { NotificationRowContent } from "./NotificationRowContent";
import { NotificationSwipeRow } from "./NotificationSwipeRow";
import { isTouchPlatform } from "./touchDevice";
import type { AppNotification } from "./types";

interface Props {
  notification: AppNotification;
  highlighted?: boolean;
  withBadges?: boolean;
  onOpen: () => void;
  onChanged: (notification: AppNotification) => void;
  onDeleted: () => void;
}

/** One notification in the bell or the panel: a swipe row on touch devices, else a row with a delete button. */
export function NotificationRow({ notification, highlighted, withBadges, onOpen, onChanged, onDeleted }: Props) {
  const [stripOpen, setStripOpen] = useState(false);
  const look = cn(
    "flex w-full items-start gap-2 px-3 py-2 text-left",
    highlighted && "bg-primary/10",
    !notification.isRead && "bg-muted/50",
  );
  if (isTouchPlatform()) {
    return (
      <NotificationSwipeRow
        notification={notification}
        open={stripOpen}
        onOpenChange={setStripOpen}
        onTap={onOpen}
        onMarkedRead={() => onChanged({ ...notification, isRead: true })}
        onMarkedUnread={() => onChanged({ ...notification, isRead: false })}
        onDeleted={onDeleted}
      >
        <div className={look}>
          <NotificationRowContent notification={notification} withBadges={withBadges} />
        </div>
      </NotificationSwipeRow>
    );
  }
  return (
    <div
      role="button"
      tabIndex={0}
      data-testid="notification-row"
      className={cn(look, "cursor-pointer hover:bg-accent")}
      onClick={onOpen}
      onKeyDown={(event) => event.key === "Enter" && onOpen()}
    >
      <NotificationRowContent notification={notification} withBadges={withBadges} />
      <DeleteNotificationButton notification={notification} onDeleted={onDeleted} />
    </div>
  );
}
