export { NotificationBell } from "./NotificationBell";
export { NotificationCenterProvider } from "./NotificationCenterProvider";
export { NotificationsPanel } from "./NotificationsPanel";
export { NotificationsTable } from "./NotificationsTable";
export { SendNotificationDialog } from "./SendNotificationDialog";
export { notificationApi } from "./notificationApi";
export type { NotificationRecord } from "./types";
