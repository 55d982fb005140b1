// Page-wide window events about notifications.
export const NEW_NOTIFICATION_EVENT = "newNotification";
export const NOTIFICATION_DELETED_EVENT = "notificationDeleted";
export const PUSH_NOTIFICATION_OPEN_EVENT = "pushNotificationOpen";

export interface PushOpenDetail {
  notification_id: string | number;
  route?: string;
  action?: string;
  _source?: string;
}

export function announceDeleted(id: string | number): void {
  window.dispatchEvent(new CustomEvent(NOTIFICATION_DELETED_EVENT, { detail: { deletedId: Number(id) } }));
}

/** Subscribes to a window event's `detail`; answers the unsubscribe. */
export function onWindowEvent<T>(name: string, handler: (detail: T) => void): () => void {
  const listener = (event: Event) => handler((event as CustomEvent<T>).detail);
  window.addEventListener(name, listener);
  return () => window.removeEventListener(name, listener);
}
