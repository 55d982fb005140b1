import { http, HttpResponse } from "msw";
import { json, type FakeArea } from "./area";
import { fakeBackend, freshAccessToken, resetCoreState, type ReadAnswer } from "./state";

// What a proxy, a captive portal or a wrong API address serves where JSON was due.
const WEB_PAGE = "<!doctype html><html><head><title>Welcome</title></head><body><h1>Welcome</h1></body></html>";

const READ_ANSWERS: Record<Exclude<ReadAnswer, "areas">, () => Response> = {
  emptyList: () => json({ items: [], total: 0, page: 1, total_pages: 0 }),
  emptyObject: () => json({}),
  null: () => json(null),
  htmlPage: () => new HttpResponse(WEB_PAGE, { status: 200, headers: { "content-type": "text/html; charset=utf-8" } }),
  serverError: () => json({ detail: "Internal server error" }, 500),
};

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
    // Stands before every other read; steps aside while the areas answer.
    http.get(at("/*"), () => (fakeBackend.readAnswer === "areas" ? undefined : READ_ANSWERS[fakeBackend.readAnswer]())),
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
