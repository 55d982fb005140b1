import { http, HttpResponse } from "msw";
import { json, type FakeArea } from "./area";
import { fakeBackend, freshAccessToken, resetCoreState } from "./state";

/** The session, the app's start-up calls and the company switch. */
export const coreArea: FakeArea = {
  reset: resetCoreState,
  handlers: (at) => [
    http.get(at("/me"), () =>
      fakeBackend.meStatus === 200
        ? json({
            user: fakeBackend.me,
            companies: fakeBackend.companies,
            remote_access: true,
            is_office_open: true,
            is_online_chat_agent: false,
          })
        : json({ detail: "Failed" }, fakeBackend.meStatus),
    ),
    http.patch(at("/me"), async ({ request }) => {
      Object.assign(fakeBackend.me, await request.json());
      return json(fakeBackend.me);
    }),
    http.delete(at("/me"), () => new HttpResponse(null, { status: 204 })),
    http.post(at("/logout"), () => json({ success: fakeBackend.logoutStatus === 200 }, fakeBackend.logoutStatus)),
    http.post(at("/v1/token/refresh"), () => {
      fakeBackend.refreshCalls += 1;
      return fakeBackend.refreshStatus === 200
        ? json({ access: freshAccessToken() })
        : json({ detail: "refresh failed" }, fakeBackend.refreshStatus);
    }),
    http.get(at("/settings/get_app_settings"), () =>
      json({ officeHoursConfig: { timezone: "UTC", daily_hours: [] }, holidays: [], isAnyAgentOnline: false }),
    ),
    http.get(at("/grafana-dashboards"), () => json([{ uid: "ops", title: "Operations", provisioned: true, show_in_menu: true, tags: [] }])),
    http.post(at("/user/companies/:id/set-primary"), () => json({ success: true })),
    http.get(at("/user/impersonation-status"), () => json({ is_impersonating: fakeBackend.impersonating })),
    http.post(at("/stop-impersonation"), () => {
      fakeBackend.impersonating = false;
      return json({ success: true, message: "Stopped" });
    }),
    http.get(at("/websocket-token"), () => json({ token: "ws-token-1" })),
  ],
};
