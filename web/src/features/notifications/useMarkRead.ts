import { useCallback } from "react";
import { toast } from "sonner";
import { notificationApi } from "./notificationApi";
import { useNotificationCenter } from "./NotificationCenterProvider";
import type { AppNotification } from "./types";

/** Marks a notification read on the server; answers the read copy, or null when that failed. */
export function useMarkRead() {
  const { refreshUnreadCount } = useNotificationCenter();
  return useCallback(
    async (notification: AppNotification): Promise<AppNotification | null> => {
      if (notification.isRead) return notification;
      try {
        if (await notificationApi.markAsRead(notification.id)) {
          void refreshUnreadCount();
          return { ...notification, isRead: true };
        }
      } catch (error) {
        console.error("Failed to mark notification as read:", error);
      }
      toast.error("Failed to mark notification as read");
      return null;
    },
    [refreshUnreadCount],
  );
}
