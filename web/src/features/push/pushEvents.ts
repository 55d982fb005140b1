import { toast } from "sonner";
import { listen, osPlatform } from "@/lib/host";
import { pageNavigation } from "@/lib/navigation";

type Payload = Record<string, unknown>;
interface PushEvent {
  type?: string;
  payload?: Payload;
}

export const ANDROID_PUSH_EVENT = "push-notification-event";

export function handlePushTap(payload: Payload): void {
  const action = payload.action;
  if (action) {
    if (action === "open_notification_modal") {
      window.dispatchEvent(
        new CustomEvent("pushNotificationOpen", { detail: { notification_id: payload.notification_id, route: payload.route } }),
      );
    } else if (action === "view_ticket" && payload.ticket_id) pageNavigation.load(`/dashboard/tickets/${payload.ticket_id}`);
    else if (action === "open_chat") pageNavigation.load("/dashboard/chat");
    return;
  }
  if (payload.chat_id) pageNavigation.load(`/dashboard/chat?id=${payload.chat_id}`);
  else if (payload.ticket_id) pageNavigation.load(`/dashboard/tickets/${payload.ticket_id}`);
}

/** A push that arrived: the bell and panel read it like a realtime notification. */
export function handlePushArrival(payload: Payload): void {
  const now = new Date().toISOString();
  const title = (payload.title as string) || "New Notification";
  const message = (payload.body as string) || (payload.message as string) || "You have a new notification";
  const detail = {
    id: payload.id ?? payload.notification_id ?? String(Date.now()),
    title,
    message,
    type: payload.type || "info",
    priority: payload.priority || "normal",
    isRead: false,
    timestamp: now,
    created: now,
    action_url: payload.action_url,
    action_text: payload.action_text,
    data: payload,
  };
  window.dispatchEvent(new CustomEvent("newNotification", { detail }));
  toast.info(title, { description: message, duration: 5000 });
}

function dispatchPush(event: PushEvent): void {
  const payload = event.payload ?? {};
  if (event.type === "BACKGROUND_TAP" || event.type === "FOREGROUND_TAP") handlePushTap(payload);
  else if (event.type === "FOREGROUND_DELIVERY" || event.type === "BACKGROUND_DELIVERY") handlePushArrival(payload);
}

/** Inside the Android host: its push events. */
export async function installPushEvents(): Promise<void> {
  const platform = await osPlatform().catch(() => "");
  if (platform !== "android") return;
  try {
    await listen<PushEvent>(ANDROID_PUSH_EVENT, (event) => dispatchPush(event.payload));
  } catch (error) {
    console.error("Failed to register push notification listener:", error);
  }
}
