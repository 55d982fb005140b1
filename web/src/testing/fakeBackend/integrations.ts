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
  screenConnect: {} as Record<string, string>,
  deviceSettings: { success: true, default_configuration_type: null, product_id: null, allowed_agreement_types: [] } as Record<
    string,
    unknown
  >,
  configurationTypes: [] as { id: number; name: string; inactive_flag?: boolean }[],
  agreementTypes: [] as { id: number; name: string }[],
  products: [] as { id: number; name: string; identifier?: string; price?: number }[],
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
      screenConnect: {},
      deviceSettings: { success: true, default_configuration_type: null, product_id: null, allowed_agreement_types: [] },
      configurationTypes: [],
      agreementTypes: [],
      products: [],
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
      http.get(at("/screenconnect/config"), () => json(integrationsBackend.screenConnect)),
      http.post(at("/screenconnect/config"), async ({ request }) => (await noteBody("/screenconnect/config", request), ok())),
      http.get(at("/screenconnect/device-settings"), () => json(integrationsBackend.deviceSettings)),
      http.post(
        at("/screenconnect/device-settings"),
        async ({ request }) => (await noteBody("/screenconnect/device-settings", request), ok()),
      ),
      http.get(at("/connectwise/configuration-types"), () => json(integrationsBackend.configurationTypes)),
      http.get(at("/connectwise/agreement-types"), () => json(integrationsBackend.agreementTypes)),
      http.get(at("/connectwise/products"), ({ request }) => {
        const search = (new URL(request.url).searchParams.get("search") ?? "").toLowerCase();
        return json(integrationsBackend.products.filter((product) => product.name.toLowerCase().includes(search)));
      }),
      http.get(at("/connectwise/products/:id"), ({ params }) => {
        const product = integrationsBackend.products.find((entry) => String(entry.id) === params.id);
        return product ? json(product) : json({ detail: "Not found" }, 404);
      }),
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
