export type NotificationType = "info" | "success" | "warning" | "error" | "system" | (string & {});
export type NotificationPriority = "low" | "normal" | "high" | "urgent" | (string & {});

/** The back end's notification record. */
export interface NotificationRecord {
  id: number | string;
  title: string;
  message: string;
  type: NotificationType;
  priority: NotificationPriority;
  is_read?: boolean;
  created?: string;
  read_at?: string | null;
  action_url?: string | null;
  action_text?: string | null;
}

/** A notification as the pages hold it. */
export interface AppNotification {
  id: string;
  title: string;
  message: string;
  type: NotificationType;
  priority: NotificationPriority;
  isRead: boolean;
  timestamp: Date;
  readAt?: Date;
  actionUrl?: string;
  actionText?: string;
}

export interface NotificationPage {
  notifications: AppNotification[];
  total: number;
  page: number;
  totalPages: number;
}

const dateOf = (value: unknown): Date | undefined => {
  if (typeof value !== "string" && typeof value !== "number" && !(value instanceof Date)) return undefined;
  const date = new Date(value);
  return Number.isNaN(date.getTime()) ? undefined : date;
};

export function toNotification(record: NotificationRecord): AppNotification {
  return {
    id: String(record.id),
    title: record.title,
    message: record.message,
    type: record.type,
    priority: record.priority,
    isRead: Boolean(record.is_read),
    timestamp: dateOf(record.created) ?? new Date(),
    readAt: dateOf(record.read_at),
    actionUrl: record.action_url ?? undefined,
    actionText: record.action_text ?? undefined,
  };
}

/**
 * The `detail` of a "newNotification" event: the back end's record from the realtime channel, or
 * the record a push arrival builds (which carries `timestamp` and `isRead`).
 */
export function fromLiveEvent(detail: Record<string, unknown>): AppNotification {
  return {
    ...toNotification({ ...(detail as unknown as NotificationRecord), is_read: false }),
    timestamp: dateOf(detail.created) ?? dateOf(detail.timestamp) ?? new Date(),
  };
}
