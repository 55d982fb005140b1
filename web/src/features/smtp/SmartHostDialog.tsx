import { useState, type ReactNode } from "react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { Input } from "@/components/ui/input";
import { Label } from "@/components/ui/label";
import { SecretInput } from "@/components/ui/secret-input";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "@/components/ui/select";
import { Switch } from "@/components/ui/switch";
import {
  AUTH_METHODS,
  defaultPortOf,
  EXAMPLE_ADDRESS,
  EXAMPLE_HOST,
  EXAMPLE_SENDER_PATTERN,
  NEW_SMART_HOST,
  PROTOCOLS,
} from "./smtpChoices";
import { wholeNumberOr } from "./smtpRules";
import { smtpService } from "./smtpService";
import type { SmartHost, SmartHostValues, SmtpAuthMethod, SmtpProtocol } from "./smtpTypes";

interface SmartHostDialogProps {
  /** The host being edited; none to create one. */
  host: SmartHost | null;
  onClose: () => void;
  onSaved: () => void;
}

type Draft = Omit<SmartHostValues, "port" | "priority"> & { port: string; priority: string };

function draftOf(host: SmartHost | null): Draft {
  const { id: _id, url: _url, ...stored } = host ?? { id: 0 };
  const values: SmartHostValues = { ...NEW_SMART_HOST, ...stored };
  // The stored password never comes back into the form; a typed one replaces it.
  return {
    ...values,
    password: "",
    remote_sender: values.remote_sender ?? "",
    sender_pattern: values.sender_pattern ?? "",
    port: String(values.port),
    priority: String(values.priority),
  };
}

/** What goes over the wire: on edit, `password` only when one was typed. */
export function smartHostValues(draft: Draft, editing: boolean): Partial<SmartHostValues> {
  const { password, ...rest } = draft;
  const values: Partial<SmartHostValues> = { ...rest, port: wholeNumberOr(draft.port, 587), priority: wholeNumberOr(draft.priority, 0) };
  if (!editing || password) values.password = password;
  return values;
}

function Field({ label, htmlFor, hint, children }: { label: string; htmlFor: string; hint?: string; children: ReactNode }) {
  return (
    <div className="space-y-1.5">
      <Label htmlFor={htmlFor}>{label}</Label>
      {children}
      {hint && <p className="text-xs text-muted-foreground">{hint}</p>}
    </div>
  );
}

export function SmartHostDialog({ host, onClose, onSaved }: SmartHostDialogProps) {
  const editing = host !== null;
  const [draft, setDraft] = useState<Draft>(() => draftOf(host));
  const [busy, setBusy] = useState(false);
  const verb = editing ? "Update" : "Create";
  const failure = editing ? "Failed to update smart host" : "Failed to create smart host";
  const edit = (change: Partial<Draft>) => setDraft((current) => ({ ...current, ...change }));
  const text = (key: keyof Draft) => ({
    id: `smart-host-${key}`,
    value: String(draft[key] ?? ""),
    onChange: (event: { target: { value: string } }) => edit({ [key]: event.target.value }),
  });

  const submit = async () => {
    const values = smartHostValues(draft, editing);
    const errors = smtpService.validateRemoteServer(values);
    if (errors.length > 0) {
      toast.error(errors[0]);
      return;
    }
    setBusy(true);
    try {
      const answer = host ? await smtpService.updateRemoteServer(host.id, values) : await smtpService.createRemoteServer(values);
      if (answer.success) {
        toast.success(answer.message || `Smart host ${editing ? "updated" : "created"} successfully`);
        onClose();
        onSaved();
      } else {
        toast.error(answer.message || failure);
      }
    } catch (error) {
      console.error("Smart host save failed:", error);
      toast.error(failure);
    } finally {
      setBusy(false);
    }
  };

  return (
    <Dialog open onOpenChange={(open) => !open && onClose()}>
      <DialogContent className="max-h-[90vh] max-w-2xl overflow-y-auto">
        <DialogHeader>
          <DialogTitle>{editing ? "Edit" : "Create"} Smart Host</DialogTitle>
          <DialogDescription>Configure the connection settings for the smart host</DialogDescription>
        </DialogHeader>
        <form
          noValidate
          className="grid gap-4 sm:grid-cols-2"
          onSubmit={(event) => {
            event.preventDefault();
            void submit();
          }}
        >
          <Field label="Server Name *" htmlFor="smart-host-name">
            <Input placeholder="My SMTP Server" {...text("name")} />
          </Field>
          <Field label="Protocol" htmlFor="smart-host-protocol">
            <Select
              value={draft.protocol}
              onValueChange={(value) => edit({ protocol: value as SmtpProtocol, port: String(defaultPortOf(value as SmtpProtocol)) })}
            >
              <SelectTrigger id="smart-host-protocol" aria-label="Protocol">
                <SelectValue />
              </SelectTrigger>
              <SelectContent>
                {PROTOCOLS.map((protocol) => (
                  <SelectItem key={protocol.value} value={protocol.value}>
                    {protocol.label}
                  </SelectItem>
                ))}
              </SelectContent>
            </Select>
          </Field>
          <Field label="Hostname *" htmlFor="smart-host-hostname">
            <Input placeholder={EXAMPLE_HOST} {...text("hostname")} />
          </Field>
          <Field label="Port" htmlFor="smart-host-port" hint="Auto-set based on protocol (25=SMTP, 587=STARTTLS, 465=SMTPS)">
            <Input type="number" min={1} max={65535} {...text("port")} />
          </Field>
          <Field label="Username" htmlFor="smart-host-username">
            <Input placeholder={EXAMPLE_ADDRESS} autoComplete="off" {...text("username")} />
          </Field>
          <Field label="Password" htmlFor="smart-host-password">
            <SecretInput placeholder="••••••••" {...text("password")} />
          </Field>
          <Field label="Auth Method" htmlFor="smart-host-auth">
            <Select value={draft.auth_method} onValueChange={(value) => edit({ auth_method: value as SmtpAuthMethod })}>
              <SelectTrigger id="smart-host-auth" aria-label="Auth Method">
                <SelectValue />
              </SelectTrigger>
              <SelectContent>
                {AUTH_METHODS.map((method) => (
                  <SelectItem key={method.value} value={method.value}>
                    {method.label}
                  </SelectItem>
                ))}
              </SelectContent>
            </Select>
          </Field>
          <Field label="Priority" htmlFor="smart-host-priority" hint="Higher numbers = higher priority">
            <Input type="number" min={0} {...text("priority")} />
          </Field>
          <Field label="Remote Sender (optional)" htmlFor="smart-host-remote_sender" hint="Override FROM address for this smart host">
            <Input placeholder={EXAMPLE_ADDRESS} {...text("remote_sender")} />
          </Field>
          <Field
            label="Sender Pattern (optional)"
            htmlFor="smart-host-sender_pattern"
            hint="Regex pattern - only use this server for matching FROM addresses"
          >
            <Input placeholder={EXAMPLE_SENDER_PATTERN} {...text("sender_pattern")} />
          </Field>
          <label className="flex items-center gap-2 text-sm">
            <Switch
              checked={draft.skip_verify}
              onCheckedChange={(checked) => edit({ skip_verify: checked })}
              aria-label="Skip SSL verification"
            />
            Skip SSL verification
          </label>
          <label className="flex items-center gap-2 text-sm">
            <Switch checked={draft.is_active} onCheckedChange={(checked) => edit({ is_active: checked })} aria-label="Active" />
            Active
          </label>
          <DialogFooter className="sm:col-span-2">
            <Button type="button" variant="outline" onClick={onClose}>
              Cancel
            </Button>
            <Button type="submit" disabled={busy}>
              {verb} Smart Host
            </Button>
          </DialogFooter>
        </form>
      </DialogContent>
    </Dialog>
  );
}
