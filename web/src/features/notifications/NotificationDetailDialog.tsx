import { useNavigate } from "@tanstack/react-router";
import { Button } from "@/components/ui/button";
import { Badge } from "@/components/ui/badge";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { openExternalAddress } from "@/lib/host";
import { actionTarget } from "./actionLink";
import { TypeBadge, TypeIcon } from "./notificationLooks";
import { relativeTime } from "./relativeTime";
import type { AppNotification } from "./types";

interface Props {
  notification: AppNotification | null;
  open: boolean;
  onOpenChange: (open: boolean) => void;
  onAction?: () => void;
}

export function NotificationDetailDialog({ notification, open, onOpenChange, onAction }: Props) {
  const navigate = useNavigate();
  if (!notification) return null;
  const runAction = () => {
    const target = actionTarget(notification.actionUrl ?? "");
    if (target?.kind === "external") openExternalAddress(target.url).catch((error) => console.error("Failed to open link:", error));
    else if (target) void navigate({ to: target.path, search: target.search as never });
    onOpenChange(false);
    onAction?.();
  };
  return (
    <Dialog open={open} onOpenChange={onOpenChange}>
      <DialogContent>
        <DialogHeader>
          <DialogTitle className="flex items-center gap-2">
            <TypeIcon type={notification.type} />
            <span>{notification.title}</span>
            {!notification.isRead && <Badge>New</Badge>}
          </DialogTitle>
          <p className="text-xs text-muted-foreground">{relativeTime(notification.timestamp)}</p>
        </DialogHeader>
        <DialogDescription className="whitespace-pre-wrap text-foreground">{notification.message}</DialogDescription>
        {notification.actionUrl && (
          <Button className="w-fit" onClick={runAction}>
            {notification.actionText || "Open"}
          </Button>
        )}
        <div className="rounded-md bg-muted p-3 text-sm">
          <p className="font-medium">Notification Details:</p>
          <p className="flex items-center gap-2">
            Type: <TypeBadge type={notification.type} size="sm" />
          </p>
          <p>Time: {notification.timestamp.toLocaleString()}</p>
        </div>
        <DialogFooter>
          <Button variant="outline" onClick={() => onOpenChange(false)}>
            Close
          </Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}
