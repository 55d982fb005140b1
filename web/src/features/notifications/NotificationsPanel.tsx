import { useState } from "react";
import { Bell, ChevronLeft, ChevronRight, X } from "lucide-react";
import { Button } from "@/components/ui/button";
import { Badge } from "@/components/ui/badge";
import { Dialog, DialogContent, DialogTitle } from "@/components/ui/dialog";
import { useAvailableWidth, SIDEBAR_ICON_WIDTH, SIDEBAR_WIDTH } from "@/components/layout/AvailableWidthProvider";
import { useSidebar } from "@/components/layout/sidebar/SidebarProvider";
import { cn } from "@/lib/utils";
import { MarkAllAsReadButton } from "./MarkAllAsReadButton";
import { NotificationDetailDialog } from "./NotificationDetailDialog";
import { NotificationRow } from "./NotificationRow";
import { panelFooterText, panelIsSheet } from "./panelFooter";
import type { AppNotification } from "./types";
import { useMarkRead } from "./useMarkRead";
import { useNotificationsPanel, type PanelFilter } from "./useNotificationsPanel";

function PanelBody({ asColumn, onClose }: { asColumn: boolean; onClose: () => void }) {
  const panel = useNotificationsPanel(true);
  const markRead = useMarkRead();
  const [selected, setSelected] = useState<AppNotification | null>(null);
  const { rows, page, totalPages, total } = panel.data;
  const footer = panelFooterText(page, totalPages, total);
  const hasUnread = panel.unreadCount > 0 || rows.some((row) => !row.isRead);

  const open = async (notification: AppNotification) => {
    panel.unhighlight(notification.id);
    const read = (await markRead(notification)) ?? notification;
    panel.replaceRow(read);
    setSelected(read);
  };
  const filterButton = (which: PanelFilter, label: string) => (
    <Button size="sm" variant={panel.filter === which ? "default" : "outline"} onClick={() => panel.setFilter(which)}>
      {label} ({panel.countText(which)})
    </Button>
  );

  return (
    <div data-testid="notifications-panel" className="flex h-full flex-col">
      <div className="flex items-center gap-2 border-b px-3 py-2 [.platform-mobile_&]:pt-[calc(env(safe-area-inset-top)+0.5rem)]">
        <Bell className="size-4" aria-hidden />
        <h2 className="font-semibold">Notifications</h2>
        {panel.unreadCount > 0 && <Badge>{panel.unreadCount} new</Badge>}
        {asColumn && (
          <Button variant="ghost" size="icon" className="ml-auto" aria-label="Close notifications" onClick={onClose}>
            <X aria-hidden />
          </Button>
        )}
      </div>
      <div className="flex items-center gap-2 border-b px-3 py-2">
        {filterButton("all", "All")}
        {filterButton("unread", "Unread")}
        {hasUnread && (
          <div className="ml-auto">
            <MarkAllAsReadButton
              onMarked={() => {
                panel.markAllRead();
                void panel.refreshUnreadCount();
              }}
            />
          </div>
        )}
      </div>
      <div className="min-h-0 flex-1 overflow-auto">
        {rows.map((notification) => (
          <NotificationRow
            key={notification.id}
            notification={notification}
            withBadges
            highlighted={panel.highlights.has(notification.id)}
            onOpen={() => void open(notification)}
            onChanged={(changed) => {
              panel.replaceRow(changed);
              void panel.refreshUnreadCount();
            }}
            onDeleted={() => undefined}
          />
        ))}
      </div>
      <div className="flex items-center justify-between gap-2 border-t px-3 py-2 text-xs text-muted-foreground">
        {footer.pageText && <span>{footer.pageText}</span>}
        <span>{footer.rangeText}</span>
        {totalPages > 1 && (
          <span className="flex gap-1">
            <Button variant="outline" size="icon" aria-label="Previous page" disabled={page <= 1} onClick={() => panel.goToPage(page - 1)}>
              <ChevronLeft aria-hidden />
            </Button>
            <Button
              variant="outline"
              size="icon"
              aria-label="Next page"
              disabled={page >= totalPages}
              onClick={() => panel.goToPage(page + 1)}
            >
              <ChevronRight aria-hidden />
            </Button>
          </span>
        )}
      </div>
      <NotificationDetailDialog
        notification={selected}
        open={selected !== null}
        onOpenChange={(next) => !next && setSelected(null)}
        onAction={onClose}
      />
    </div>
  );
}

/** The paged notifications list beside the page content, or a sheet on narrow windows. */
export function NotificationsPanel() {
  const { notificationsPanelOpen, setNotificationsPanelOpen, windowWidth } = useAvailableWidth();
  const { isMobile, open: sidebarOpen } = useSidebar();
  if (!notificationsPanelOpen) return null;
  const close = () => setNotificationsPanelOpen(false);
  const sidebarWidth = isMobile ? 0 : sidebarOpen ? SIDEBAR_WIDTH : SIDEBAR_ICON_WIDTH;
  if (panelIsSheet(windowWidth, sidebarWidth)) {
    return (
      <Dialog open onOpenChange={(next) => !next && close()}>
        <DialogContent className={cn("left-auto right-0 top-0 h-full w-full max-w-sm translate-x-0 translate-y-0 rounded-none p-0")}>
          <DialogTitle className="sr-only">Notifications</DialogTitle>
          <PanelBody asColumn={false} onClose={close} />
        </DialogContent>
      </Dialog>
    );
  }
  return (
    <aside className="w-96 shrink-0 border-l bg-background">
      <PanelBody asColumn onClose={close} />
    </aside>
  );
}
