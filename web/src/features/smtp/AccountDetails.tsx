import type { ReactNode } from "react";
import { Badge } from "@/components/ui/badge";
import { Switch } from "@/components/ui/switch";
import { TipButton } from "./TipButton";
import type { CompanyAccount } from "./smtpTypes";

interface AccountDetailsProps {
  account: CompanyAccount;
  active: boolean;
  canManage: boolean;
  dkimSaving: boolean;
  onEditDomains: () => void;
  onDkimChange: (allow: boolean) => void;
  onViewDnsRecord: () => void;
}

interface GuardedActionProps {
  label: string;
  active: boolean;
  canManage: boolean;
  tips: { ready: string; inactive: string; denied: string };
  onClick: () => void;
}

/** A button needing an active account and the relay permission; its tooltip names the missing one, permission first. */
function GuardedAction({ label, active, canManage, tips, onClick }: GuardedActionProps) {
  const tip = !canManage ? tips.denied : active ? tips.ready : tips.inactive;
  return (
    <TipButton size="sm" variant="outline" disabled={!active || !canManage} tip={tip} onClick={onClick}>
      {label}
    </TipButton>
  );
}

function Field({ label, children }: { label: string; children: ReactNode }) {
  return (
    <div className="space-y-1">
      <p className="text-sm font-medium">{label}</p>
      <div className="text-sm">{children}</div>
    </div>
  );
}

export function AccountDetails({
  account,
  active,
  canManage,
  dkimSaving,
  onEditDomains,
  onDkimChange,
  onViewDnsRecord,
}: AccountDetailsProps) {
  const ports = account.available_ports;
  return (
    <div className="space-y-4">
      <Field label="Host:">{account.host || "-"}</Field>
      <Field label="Email Service Account:">
        <span className="font-mono">{account.account_name}</span>
      </Field>
      <Field label="Available Ports & Protocols:">
        {ports ? (
          <ul className="space-y-1">
            {ports.map((entry) => (
              <li key={`${entry.port}-${entry.protocol}`} className="flex items-center gap-2">
                Port {entry.port}
                <Badge>{entry.protocol.toUpperCase()}</Badge>
                {entry.ssl_tls ? (
                  <Badge className="bg-green-100 text-green-800">SSL/TLS</Badge>
                ) : (
                  <Badge className="bg-amber-100 text-amber-800">No SSL/TLS</Badge>
                )}
              </li>
            ))}
          </ul>
        ) : (
          <span className="text-muted-foreground">No port configuration available</span>
        )}
      </Field>
      <div className="space-y-1">
        <div className="flex items-center justify-between">
          <p className="text-sm font-medium">Allowed Company Domains:</p>
          <GuardedAction
            label="Edit"
            active={active}
            canManage={canManage}
            tips={{
              ready: "Edit allowed company domains",
              inactive: "Account must be active to edit domains",
              denied: "You do not have permission to edit allowed company domains",
            }}
            onClick={onEditDomains}
          />
        </div>
        <p className="font-mono text-sm">{account.allowed_company_domains || "None - FROM address must match account username"}</p>
        <p className="text-xs text-muted-foreground">
          A comma-separated list of domains the FROM address may use, each written as an @ followed by the domain (e.g. @example.com).
        </p>
      </div>
      {account.allowed_company_domains && (
        <>
          <div className="flex items-center justify-between gap-4">
            <div>
              <p className="text-sm font-medium">DKIM Signing</p>
              <p className="text-xs text-muted-foreground">Enable DKIM email signing for this company&apos;s domains</p>
            </div>
            <Switch
              aria-label="DKIM Signing"
              checked={account.allow_dkim_signing}
              disabled={dkimSaving || !canManage}
              onCheckedChange={onDkimChange}
            />
          </div>
          <div className="flex items-center justify-between gap-4">
            <div>
              <p className="text-sm font-medium">DKIM DNS Record</p>
              <p className="text-xs text-muted-foreground">View DNS TXT record required for DKIM signing with these domains</p>
            </div>
            <GuardedAction
              label="View DNS Record"
              active={active}
              canManage={canManage}
              tips={{
                ready: "View DNS TXT record for DKIM signing",
                inactive: "Account must be active to view DNS records",
                denied: "You do not have permission to view DNS records",
              }}
              onClick={onViewDnsRecord}
            />
          </div>
        </>
      )}
    </div>
  );
}
