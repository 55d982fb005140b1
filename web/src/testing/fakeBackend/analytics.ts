import { http } from "msw";
import { json, type FakeArea } from "./area";
import { noteBody } from "./state";

/** Dashboard sessions and the assistant's sign-on, as the fake back end answers them. */
export const analyticsBackend = {
  bootstrapToken: "boot-1",
  sessionStatus: 200,
  aiAccess: true,
  ssoStatus: 200,
  accessConfig: { mode: "all", whitelist: [] as string[], updated_by: null as string | null, modified: null as string | null },
  memberEmails: [] as { id: number; name: string; email: string }[],
};

export const SSO_PAYLOAD = { email: "admin@example.test", name: "Avery Stone", timestamp: "1767225600", signature: "sig-abc" };

export const analyticsArea: FakeArea = {
  reset() {
    Object.assign(analyticsBackend, {
      bootstrapToken: "boot-1",
      sessionStatus: 200,
      aiAccess: true,
      ssoStatus: 200,
      accessConfig: { mode: "all", whitelist: [], updated_by: null, modified: null },
      memberEmails: [],
    });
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
      http.get(at("/settings/ai-access"), () => json(analyticsBackend.accessConfig)),
      http.put(at("/settings/ai-access"), async ({ request }) => {
        const body = (await noteBody("/settings/ai-access", request)) as { mode: string; whitelist: string[] };
        analyticsBackend.accessConfig = { ...body, updated_by: "Avery Stone", modified: "2026-12-17T10:00:00Z" };
        return json(analyticsBackend.accessConfig);
      }),
      http.get(at("/members/emails"), () => json(analyticsBackend.memberEmails)),
      http.get(at("/ai-access-check"), () => json({ has_access: analyticsBackend.aiAccess })),
      http.get(at("/ai-sso-token"), () =>
        analyticsBackend.ssoStatus === 200 ? json(SSO_PAYLOAD) : json({ error: "No sign-on" }, analyticsBackend.ssoStatus),
      ),
    ];
  },
};
