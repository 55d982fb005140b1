import { createContext, useCallback, useContext, useEffect, useState, type ReactNode } from "react";
import { notificationApi } from "./notificationApi";

interface NotificationCenter {
  unreadCount: number;
  refreshUnreadCount: () => Promise<void>;
}

const NotificationCenterContext = createContext<NotificationCenter | null>(null);

/** The header's unread count, loaded at mount and refreshed by the bell and the panel. */
export function NotificationCenterProvider({ children }: { children: ReactNode }) {
  const [unreadCount, setUnreadCount] = useState(0);
  const refreshUnreadCount = useCallback(async () => setUnreadCount(await notificationApi.getUnreadCount()), []);
  useEffect(() => {
    void refreshUnreadCount();
  }, [refreshUnreadCount]);
  return <NotificationCenterContext.Provider value={{ unreadCount, refreshUnreadCount }}>{children}</NotificationCenterContext.Provider>;
}

export function useNotificationCenter(): NotificationCenter {
  const value = useContext(NotificationCenterContext);
  if (!value) throw new Error("useNotificationCenter must be used within a NotificationCenterProvider");
  return value;
}
