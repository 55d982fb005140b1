import { FCM_AVAILABLE_KEY, PENDING_FCM_KEY } from "./pendingNotification";

const RELAY_SOURCE = "pageheader_redirect";

/** A push tap that asks for the notification dialog is passed on to the header's bell a second later. */
export function installPushOpenRelay(): () => void {
  const onOpen = (event: Event) => {
    const detail = (event as CustomEvent).detail as {
      notification_id?: unknown;
      action?: unknown;
      route?: unknown;
      _source?: unknown;
    } | null;
    if (!detail || detail._source === RELAY_SOURCE || detail.notification_id === undefined || detail.action !== "open_notification_modal")
      return;
    setTimeout(() => {
      window.dispatchEvent(
        new CustomEvent("pushNotificationOpen", {
          detail: { notification_id: detail.notification_id, route: detail.route || "dashboard/support", _source: RELAY_SOURCE },
        }),
      );
      localStorage.removeItem(PENDING_FCM_KEY);
      localStorage.removeItem(FCM_AVAILABLE_KEY);
    }, 1000);
  };
  window.addEventListener("pushNotificationOpen", onOpen);
  return () => window.removeEventListener("pushNotificationOpen", onOpen);
}
