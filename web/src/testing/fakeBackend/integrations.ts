import { http } from "msw";
import type { VaultSecret } from "@/features/integrations/keyvault/secretRules";
import { json, type FakeArea } from "./area";
import { noteBody } from "./state";

/** IT Glue, OpenWebUI and Key Vault as the fake back end holds them; null settings mean none saved. */
export const integrationsBackend = {
  itGlue: null as { api_url: string; api_key: string } | null,
  openWebUi: null as { base_url: string; trigger_token: string; is_enabled: boolean } | null,
  testEvent: { success: true, status_code: 200 } as Record<string, unknown>,
  secrets: [] as VaultSecret[],
  lastSync: null as string | null,
  afterSync: [] as VaultSecret[],
};

export const integrationsArea: FakeArea = {
  reset() {
    Object.assign(integrationsBackend, {
      itGlue: null,
      openWebUi: null,
      testEvent: { success: true, status_code: 200 },
      secrets: [],
      lastSync: null,
      afterSync: [],
    });
  },
  handlers(at) {
    const ok = () => json({ success: true });
    return [
      http.get(at("/itglue/config"), () =>
        json(integrationsBackend.itGlue ? { success: true, ...integrationsBackend.itGlue } : { success: false }),
      ),
      http.post(at("/itglue/config"), async ({ request }) => {
        integrationsBackend.itGlue = (await noteBody("/itglue/config", request)) as typeof integrationsBackend.itGlue;
        return ok();
      }),
      http.delete(at("/itglue/config"), () => ((integrationsBackend.itGlue = null), ok())),
      http.get(at("/openwebui/config"), () =>
        json(integrationsBackend.openWebUi ? { success: true, ...integrationsBackend.openWebUi } : { success: false }),
      ),
      http.post(at("/openwebui/config"), async ({ request }) => {
        const body = (await noteBody("/openwebui/config", request)) as NonNullable<typeof integrationsBackend.openWebUi>;
        integrationsBackend.openWebUi = body;
        return json({ success: true, trigger_token: body.trigger_token });
      }),
      http.delete(at("/openwebui/config"), () => ((integrationsBackend.openWebUi = null), ok())),
      http.post(at("/openwebui/test"), () => json(integrationsBackend.testEvent)),
      http.get(at("/keyvault/secrets"), () =>
        json({
          success: true,
          secrets: integrationsBackend.secrets,
          total: integrationsBackend.secrets.length,
          last_sync: integrationsBackend.lastSync,
        }),
      ),
      http.post(at("/keyvault/sync"), () => {
        integrationsBackend.secrets = [...integrationsBackend.secrets, ...integrationsBackend.afterSync];
        integrationsBackend.lastSync = new Date().toISOString();
        return json({ success: true, synced_count: integrationsBackend.afterSync.length });
      }),
    ];
  },
};
