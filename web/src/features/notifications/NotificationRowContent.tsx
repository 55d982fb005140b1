import { Badge } from "@/components/ui/badge";
import { cn } from "@/lib/utils";
import { TypeBadge, TypeIcon } from "./notificationLooks";
import { relativeTime } from "./relativeTime";
import type { AppNotification } from "./types";

/** Icon, title, age and message of one notification; the panel adds the badges. */
export function NotificationRowContent({ notification, withBadges = false }: { notification: AppNotification; withBadges?: boolean }) {
  return (
    <div className="flex min-w-0 flex-1 gap-2">
      <TypeIcon type={notification.type} className="mt-0.5" />
      <div className="min-w-0 flex-1">
        <div className="flex items-center justify-between gap-2">
          <p className={cn("truncate text-sm", !notification.isRead && "font-semibold")}>{notification.title}</p>
          <span className="shrink-0 text-xs text-muted-foreground">{relativeTime(notification.timestamp)}</span>
        </div>
        <p className="line-clamp-2 text-xs text-muted-foreground">{notification.message}</p>
        {withBadges && (
          <div className="mt-1 flex gap-1">
            <TypeBadge type={notification.type} size="sm" />
            {!notification.isRead && <Badge className="text-[10px]">New</Badge>}
          </div>
        )}
      </div>
    </div>
  );
}
