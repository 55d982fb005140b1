import { useState } from "react";
import { Button } from "@/components/ui/button";
import { Card, CardContent, CardDescription, CardHeader, CardTitle } from "@/components/ui/card";
import { TextField } from "./shared/TextField";
import { Switch } from "@/components/ui/switch";

const START = { defaultNumber: "", maxRingTime: 30, enableVoicemail: true, enableCallForwarding: false, forwardingNumber: "" };

/** Phone preferences kept on this page only: nothing stores them yet, so saving is not offered. */
export function ConfigurationTab() {
  const [form, setForm] = useState(START);
  const change = (changes: Partial<typeof START>) => setForm((current) => ({ ...current, ...changes }));
  return (
    <div className="space-y-6">
      <Card>
        <CardHeader>
          <CardTitle>General Phone Configuration</CardTitle>
          <CardDescription>Configure your phone system settings and preferences</CardDescription>
        </CardHeader>
        <CardContent className="grid gap-4 sm:grid-cols-2">
          <TextField
            label="Default Phone Number"
            id="phone-default-number"
            type="tel"
            placeholder="+1 (555) 123-4567"
            value={form.defaultNumber}
            onChange={(event) => change({ defaultNumber: event.target.value })}
          />
          <TextField
            label="Maximum Ring Time (seconds)"
            id="phone-ring-time"
            type="number"
            min={15}
            max={120}
            value={form.maxRingTime}
            onChange={(event) => change({ maxRingTime: Number.parseInt(event.target.value, 10) || 30 })}
          />
        </CardContent>
      </Card>
      <Card>
        <CardHeader>
          <CardTitle>Call Features</CardTitle>
          <CardDescription>Enable or disable specific calling features</CardDescription>
        </CardHeader>
        <CardContent className="space-y-4">
          <Feature
            title="Voicemail"
            text="Enable voicemail for missed calls"
            on={form.enableVoicemail}
            onChange={(on) => change({ enableVoicemail: on })}
          />
          <Feature
            title="Call Forwarding"
            text="Forward calls to another number when unavailable"
            on={form.enableCallForwarding}
            onChange={(on) => change({ enableCallForwarding: on })}
          />
          {form.enableCallForwarding && (
            <TextField
              label="Forwarding Number"
              id="phone-forwarding"
              type="tel"
              placeholder="+1 (555) 987-6543"
              value={form.forwardingNumber}
              onChange={(event) => change({ forwardingNumber: event.target.value })}
            />
          )}
        </CardContent>
      </Card>
      <div className="flex justify-end">
        <Button disabled title="These settings are not stored yet">
          Save Settings
        </Button>
      </div>
    </div>
  );
}

function Feature({ title, text, on, onChange }: { title: string; text: string; on: boolean; onChange: (on: boolean) => void }) {
  return (
    <label className="flex items-center justify-between gap-4">
      <span>
        <span className="block font-medium">{title}</span>
        <span className="block text-sm text-muted-foreground">{text}</span>
      </span>
      <Switch aria-label={title} checked={on} onCheckedChange={onChange} />
    </label>
  );
}
