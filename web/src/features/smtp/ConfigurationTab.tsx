import { useState, type ReactNode } from "react";
import { toast } from "sonner";
import { Badge } from "@/components/ui/badge";
import { Spinner } from "@/components/ui/spinner";
import { Button } from "@/components/ui/button";
import { Card, CardContent, CardDescription, CardHeader, CardTitle } from "@/components/ui/card";
import { Input } from "@/components/ui/input";
import { Label } from "@/components/ui/label";
import { Switch } from "@/components/ui/switch";
import type { ConfigurationForm, ListKey } from "./configurationForm";
import { DnsRecordDialog } from "./DnsRecordDialog";
import { ListField } from "./ListField";
import { EXAMPLE_ADDRESS, EXAMPLE_DOMAIN_PATTERN, PLACEHOLDER_HOSTNAME, type LimitKey } from "./smtpChoices";
import { smtpService } from "./smtpService";
import type { DnsRecord } from "./smtpTypes";
import type { SmtpConfiguration } from "./useSmtpConfiguration";

const LIMIT_FIELDS: { key: LimitKey; label: string; min: number }[] = [
  { key: "max_connections", label: "Max Connections", min: 1 },
  { key: "max_message_size", label: "Max Message Size (bytes)", min: 1024 },
  { key: "max_recipients", label: "Max Recipients", min: 1 },
  { key: "read_timeout", label: "Read Timeout (seconds)", min: 1 },
  { key: "write_timeout", label: "Write Timeout (seconds)", min: 1 },
  { key: "data_timeout", label: "Data Timeout (seconds)", min: 1 },
];

const LIST_FIELDS: { key: ListKey; label: string; placeholder: string; hint: string }[] = [
  {
    key: "listen_addresses",
    label: "Listen Addresses",
    placeholder: "e.g. starttls://0.0.0.0:587 or tls://0.0.0.0:465",
    hint: "Add addresses to listen on. Use protocol prefixes like starttls:// or tls://",
  },
  {
    key: "allowed_networks",
    label: "Allowed Networks",
    placeholder: "e.g. 10.0.0.0/8 or 192.168.1.0/24",
    hint: "Add CIDR network ranges that are allowed to send mail",
  },
  {
    key: "allowed_domains",
    label: "Allowed Domains",
    placeholder: `e.g. ${EXAMPLE_ADDRESS}, ${EXAMPLE_DOMAIN_PATTERN} or *`,
    hint: `Add email addresses/domains allowed to send mail globally. Use ${EXAMPLE_DOMAIN_PATTERN} for entire domains or '*' to allow all.`,
  },
];

function SettingRow({ title, description, children }: { title: string; description: string; children: ReactNode }) {
  return (
    <div className="flex items-center justify-between gap-4">
      <div>
        <p className="text-sm font-medium">{title}</p>
        <p className="text-xs text-muted-foreground">{description}</p>
      </div>
      {children}
    </div>
  );
}

function Section({ title, description, children }: { title: string; description: string; children: ReactNode }) {
  return (
    <Card>
      <CardHeader>
        <CardTitle>{title}</CardTitle>
        <CardDescription>{description}</CardDescription>
      </CardHeader>
      <CardContent className="space-y-4">{children}</CardContent>
    </Card>
  );
}

function useDnsRecord() {
  const [open, setOpen] = useState(false);
  const [loading, setLoading] = useState(false);
  const [record, setRecord] = useState<DnsRecord | null>(null);
  const show = async () => {
    setOpen(true);
    setLoading(true);
    setRecord(null);
    const answer = await smtpService.getDKIMDNSRecord();
    if (answer.success && answer.data) setRecord(answer.data);
    else toast.error(answer.message || "Failed to fetch DKIM DNS record");
    setLoading(false);
  };
  return { open, setOpen, loading, record, show };
}

export function ConfigurationTab({ configuration }: { configuration: SmtpConfiguration }) {
  const { form, setForm, fieldErrors, loading, saving, save, changed } = configuration;
  const dns = useDnsRecord();
  const edit = (change: Partial<ConfigurationForm>) => setForm((current) => ({ ...current, ...change }));
  const nothingSaved = form.id === undefined;

  if (loading) {
    return (
      <div className="flex items-center gap-2 p-6 text-sm text-muted-foreground">
        <Spinner className="size-4" /> Loading configuration...
      </div>
    );
  }

  return (
    <form
      noValidate
      className="space-y-4"
      onSubmit={(event) => {
        event.preventDefault();
        void save();
      }}
    >
      {nothingSaved && (
        <div
          role="status"
          className="rounded-md border border-amber-300 bg-amber-50 p-3 text-sm text-amber-900 dark:bg-amber-950 dark:text-amber-100"
        >
          <strong>Default configuration displayed.</strong> No SMTP configuration has been saved yet. These are default values.
        </div>
      )}
      <Section title="General Configuration" description="Basic SMTP relay server configuration settings">
        <div className="grid gap-4 sm:grid-cols-2">
          <div className="space-y-2">
            <Label htmlFor="smtp-name">Configuration Name</Label>
            <Input id="smtp-name" placeholder="default" value={form.name} onChange={(event) => edit({ name: event.target.value })} />
          </div>
          <div className="space-y-2">
            <Label htmlFor="smtp-hostname">Hostname</Label>
            <Input
              id="smtp-hostname"
              placeholder={PLACEHOLDER_HOSTNAME}
              value={form.hostname}
              onChange={(event) => edit({ hostname: event.target.value })}
            />
          </div>
        </div>
        {LIST_FIELDS.map((field) => (
          <ListField
            key={field.key}
            label={field.label}
            placeholder={field.placeholder}
            hint={field.hint}
            entries={form[field.key]}
            errors={fieldErrors[field.key]}
            onChange={(entries) => edit({ [field.key]: entries })}
          />
        ))}
      </Section>
      <Section title="Security Settings" description="SSL/TLS security configuration">
        <SettingRow title="Force TLS" description="Require TLS encryption for all connections">
          <Switch aria-label="Force TLS" checked={form.local_force_tls} onCheckedChange={(checked) => edit({ local_force_tls: checked })} />
        </SettingRow>
        <SettingRow title="DKIM DNS Record" description="View the DNS TXT record required for DKIM email signing">
          <Button type="button" variant="outline" onClick={() => void dns.show()}>
            View DNS Record
          </Button>
        </SettingRow>
      </Section>
      <Section title="Limits and Timeouts" description="Connection limits and timeout configurations">
        <div className="grid gap-4 sm:grid-cols-2 lg:grid-cols-3">
          {LIMIT_FIELDS.map((field) => (
            <div key={field.key} className="space-y-2">
              <Label htmlFor={`smtp-${field.key}`}>{field.label}</Label>
              <Input
                id={`smtp-${field.key}`}
                type="number"
                min={field.min}
                value={form.limits[field.key]}
                onChange={(event) => edit({ limits: { ...form.limits, [field.key]: event.target.value } })}
              />
            </div>
          ))}
        </div>
        <SettingRow title="Active Configuration" description="Enable this SMTP relay configuration">
          <Switch aria-label="Active Configuration" checked={form.is_active} onCheckedChange={(checked) => edit({ is_active: checked })} />
        </SettingRow>
      </Section>
      <div className="flex items-center justify-end gap-3">
        {changed && <Badge className="border-amber-400 text-amber-700 dark:text-amber-300">Unsaved changes</Badge>}
        <Button type="submit" disabled={saving}>
          {nothingSaved ? "Save Configuration" : "Update Configuration"}
        </Button>
      </div>
      <DnsRecordDialog open={dns.open} onOpenChange={dns.setOpen} loading={dns.loading} record={dns.record} />
    </form>
  );
}
