import { http } from "msw";
import type { NotificationRecord } from "@/features/notifications";
import type { SentNotification } from "@/features/notifications/notificationApi";
import { json, pageOf, type FakeArea } from "./area";

/** The notifications the fake back end holds (`sent`: those admins sent); tests replace or extend the lists. */
export const notificationsBackend = { notifications: [] as NotificationRecord[], sent: [] as SentNotification[] };

export function makeNotification(id: number, fields: Partial<NotificationRecord> = {}): NotificationRecord {
  return {
    id,
    title: `Notice ${id}`,
    message: `Message ${id}`,
    type: "info",
    priority: "normal",
    is_read: false,
    created: new Date().toISOString(),
    ...fields,
  };
}

export function makeSentNotification(id: number, fields: Partial<SentNotification> = {}): SentNotification {
  return {
    id,
    title: `Announcement ${id}`,
    message: `Message ${id}`,
    type: "info",
    priority: "normal",
    recipient_count: 3,
    created: new Date().toISOString(),
    ...fields,
  };
}

export const notificationsArea: FakeArea = {
  reset() {
    notificationsBackend.notifications = [];
    notificationsBackend.sent = [];
  },
  handlers(at) {
    const all = () => notificationsBackend.notifications;
    const unread = () => all().filter((item) => !item.is_read);
    const byId = (id: unknown) => all().find((item) => String(item.id) === id);
    return [
      http.get(at("/notifications/count/unread"), () => json({ unread_count: unread().length })),
      http.get(at("/notifications/recent"), ({ request }) => json(pageOf(all(), new URL(request.url)))),
      http.get(at("/notifications/unread"), ({ request }) => json(pageOf(unread(), new URL(request.url)))),
      http.get(at("/notifications"), ({ request }) => json(pageOf(all(), new URL(request.url)))),
      http.get(at("/notifications/global"), ({ request }) => json(pageOf(notificationsBackend.sent, new URL(request.url)))),
      http.get(at("/notifications/:id"), ({ params }) => {
        const found = byId(params.id);
        return found ? json(found) : json({ detail: "Not found" }, 404);
      }),
      http.post(at("/notifications/:id/mark-read"), ({ params }) => {
        const found = byId(params.id);
        if (found) found.is_read = true;
        return json({ success: Boolean(found), message: "ok" });
      }),
      http.post(at("/notifications/mark-all-read"), () => {
        const count = unread().length;
        all().forEach((item) => (item.is_read = true));
        return json({ success: true, message: `Successfully marked ${count} notifications as read` });
      }),
    ];
  },
};
