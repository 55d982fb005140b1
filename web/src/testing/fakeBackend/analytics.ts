import { http } from "msw";
import { json, type FakeArea } from "./area";
import { noteBody } from "./state";

/** Dashboard sessions and the assistant's sign-on, as the fake back end answers them. */
export const analyticsBackend = { bootstrapToken: "boot-1", sessionStatus: 200, aiAccess: true, ssoStatus: 200 };

export const SSO_PAYLOAD = { email: "admin@example.test", name: "Avery Stone", timestamp: "1767225600", signature: "sig-abc" };

export const analyticsArea: FakeArea = {
  reset() {
    Object.assign(analyticsBackend, { bootstrapToken: "boot-1", sessionStatus: 200, aiAccess: true, ssoStatus: 200 });
  },
  handlers(at) {
    return [
      http.post(at("/grafana-bootstrap-token"), () => json({ token: analyticsBackend.bootstrapToken })),
      http.post(at("/grafana-session"), () =>
        analyticsBackend.sessionStatus === 200 ? json({}) : json({ error: "Grafana is unavailable" }, analyticsBackend.sessionStatus),
      ),
      http.patch(at("/grafana-dashboards/:uid"), async ({ params, request }) => {
        await noteBody(`/grafana-dashboards/${String(params.uid)}`, request);
        return json({});
      }),
      http.delete(at("/grafana-dashboards/:uid"), () => json({})),
      http.get(at("/ai-access-check"), () => json({ has_access: analyticsBackend.aiAccess })),
      http.get(at("/ai-sso-token"), () =>
        analyticsBackend.ssoStatus === 200 ? json(SSO_PAYLOAD) : json({ error: "No sign-on" }, analyticsBackend.ssoStatus),
      ),
    ];
  },
};
