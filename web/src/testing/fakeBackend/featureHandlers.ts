import { http, HttpResponse, type RequestHandler } from "msw";
import { fakeBackend, freshAccessToken } from "./state";
import { featureBackend } from "./featureState";

const json = (body: unknown, status = 200) => HttpResponse.json(body as never, { status });

async function noteBody(path: string, request: Request): Promise<unknown> {
  const body = await request.json().catch(() => null);
  featureBackend.bodies.push({ path, body });
  return body;
}

function page(items: unknown[], url: URL) {
  const pageNumber = Number(url.searchParams.get("page") ?? 1);
  const size = Number(url.searchParams.get("page_size") ?? 50);
  const slice = items.slice((pageNumber - 1) * size, pageNumber * size);
  return { items: slice, total: items.length, page: pageNumber, total_pages: Math.max(1, Math.ceil(items.length / size)) };
}

/** Sign-in, realtime token, chat actions and notifications. */
export function featureHandlers(at: (path: string) => string): RequestHandler[] {
  const unread = () => featureBackend.notifications.filter((item) => !item.is_read);
  return [
    http.post(at("/request-otp"), async ({ request }) => {
      await noteBody("/request-otp", request);
      const { status, message } = featureBackend.requestOtp;
      return json({ message: message ?? "OTP sent" }, status);
    }),
    http.post(at("/verify-otp"), async ({ request }) => {
      await noteBody("/verify-otp", request);
      const { status, message } = featureBackend.verifyOtp;
      if (status !== 200) return json({ message: message ?? "Failed" }, status);
      return json({ access: freshAccessToken(), refresh: "refresh-e2e", user: fakeBackend.me });
    }),
    http.get(at("/retrieve-oauth-tokens/:id"), () => json({ access: freshAccessToken(), refresh: "refresh-e2e", user: fakeBackend.me, companies: fakeBackend.companies })),
    http.get(at("/websocket-token"), () => json({ token: "ws-token-1" })),
    http.patch(at("/chats/:id/answer"), () => json({ success: true })),
    http.patch(at("/chats/:id/join"), () => json({ success: true })),
    http.get(at("/notifications/count/unread"), () => json({ unread_count: unread().length })),
    http.get(at("/notifications/recent"), ({ request }) => json(page(featureBackend.notifications, new URL(request.url)))),
    http.get(at("/notifications/unread"), ({ request }) => json(page(unread(), new URL(request.url)))),
    http.get(at("/notifications"), ({ request }) => json(page(featureBackend.notifications, new URL(request.url)))),
    http.get(at("/notifications/:id"), ({ params }) => {
      const found = featureBackend.notifications.find((item) => String(item.id) === params.id);
      return found ? json(found) : json({ detail: "Not found" }, 404);
    }),
    http.post(at("/notifications/:id/mark-read"), ({ params }) => {
      const found = featureBackend.notifications.find((item) => String(item.id) === params.id);
      if (found) found.is_read = true;
      return json({ success: Boolean(found), message: "ok" });
    }),
    http.post(at("/notifications/mark-all-read"), () => {
      const count = unread().length;
      featureBackend.notifications.forEach((item) => (item.is_read = true));
      return json({ success: true, message: `Successfully marked ${count} notifications as read` });
    }),
  ];
}
