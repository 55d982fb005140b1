import { useState } from "react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { Switch } from "@/components/ui/switch";
import { FadeIn } from "../FadeIn";
import { ConfigurationCard } from "./ConfigurationCard";
import { OPENWEBUI_TEXTS } from "./configFormTexts";
import { openWebUiApi } from "./openWebUiApi";
import { splitTriggerUrl } from "./triggerUrl";
import { useConfigForm, type ConfigForm } from "./useConfigForm";

const EMPTY = { base_url: "", trigger_token: "", is_enabled: true };

function UrlHint() {
  return (
    <p className="text-xs text-muted-foreground">
      Events are sent to <code>{"<Base URL>/trigger/<token>?event=..."}</code> — include any path prefix (e.g.{" "}
      <code>/api/v1/automations</code>), but not the <code>/trigger/...</code> part. Pasting the full trigger URL here will split it
      automatically.
    </p>
  );
}

function TestEventButton({ form }: { form: ConfigForm }) {
  const [sending, setSending] = useState(false);
  const send = async () => {
    setSending(true);
    const reply = await openWebUiApi.sendTestEvent();
    setSending(false);
    if (reply.success) toast.success(`Test event delivered (HTTP ${reply.status_code})`);
    else if (reply.status_code) toast.warning(`OpenWebUI responded with HTTP ${reply.status_code}: ${reply.detail || "no detail"}`);
    else toast.error(reply.error || "Failed to send test event");
  };
  return (
    <Button
      type="button"
      variant="outline"
      disabled={sending || form.changed}
      title={form.changed ? "Save your changes before testing" : "Send a test.ping event"}
      onClick={() => void send()}
    >
      {sending ? "Sending..." : "Send Test Event"}
    </Button>
  );
}

export function OpenWebUiPage() {
  const form = useConfigForm({
    texts: OPENWEBUI_TEXTS,
    api: openWebUiApi,
    empty: EMPTY,
    deleted: { ...EMPTY, is_enabled: false },
    keptAfterSave: (sent, reply) => ({
      ...sent,
      trigger_token: typeof reply.trigger_token === "string" ? reply.trigger_token : sent.trigger_token,
    }),
  });

  const splitPastedUrl = () => {
    const split = splitTriggerUrl(String(form.values.base_url));
    if (!split) return;
    form.setValues((current) => ({ ...current, base_url: split.baseUrl, trigger_token: split.token }));
    toast.info("Detected a full trigger URL — split it into Base URL and Trigger Token");
  };

  return (
    <FadeIn>
      <div className="p-4">
        <ConfigurationCard texts={OPENWEBUI_TEXTS} form={form} urlHint={<UrlHint />} onUrlBlur={splitPastedUrl}>
          <div className="flex items-center justify-between gap-2">
            <div>
              <p className="text-sm font-medium">Enable event delivery</p>
              <p className="text-xs text-muted-foreground">When disabled, audit events are still recorded but not sent to OpenWebUI.</p>
            </div>
            <Switch
              aria-label="Enable event delivery"
              checked={Boolean(form.values.is_enabled)}
              onCheckedChange={(checked) => form.setValues((current) => ({ ...current, is_enabled: checked }))}
            />
          </div>
          <TestEventButton form={form} />
        </ConfigurationCard>
      </div>
    </FadeIn>
  );
}
