import { useState } from "react";
import { Settings } from "lucide-react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { SectionBoundary } from "@/components/SectionBoundary";
import { Card, CardContent, CardHeader, CardTitle } from "@/components/ui/card";
import { Badge, Spinner } from "@/components/ui/misc";
import { usePermissions } from "@/lib/session/usePermissions";
import { cn } from "@/lib/utils";
import { companyApi } from "../api/companyApi";
import type { BoardPreference, Company } from "../api/companyTypes";
import { companyAddress, counted, surveyScoreText } from "../companyTexts";
import { LinesTooltip } from "../LinesTooltip";
import { SwitchControl } from "../SwitchControl";
import { companyAfterRemoteAccess } from "./remoteAccessAnswer";
import type { Scores } from "./useCompanyDetails";

interface Props {
  company: Company;
  onCompanyChange: (company: Company) => void;
  scores: Scores;
  width: number;
  preference: BoardPreference | null;
  preferencesLoading: boolean;
  onManageBoards: () => void;
  /** Active licences when the company record holds none. */
  activeLicences: number;
  activeLoading: boolean;
  onShowLicensed: () => void;
  /** Absent while the email account dialog is not available. */
  onManageEmailAccount?: () => void;
}

function Field({ label, value }: { label: string; value: string }) {
  return (
    <div>
      <p className="text-xs text-muted-foreground">{label}</p>
      <p className="text-sm font-medium">{value}</p>
    </div>
  );
}

function Panel({ title, text, narrow, children }: { title: string; text: string; narrow?: boolean; children: React.ReactNode }) {
  return (
    <div className={cn("flex gap-3 rounded-md border p-3", narrow ? "flex-col" : "items-center justify-between")}>
      <div>
        <p className="text-sm font-medium">{title}</p>
        <p className="text-xs text-muted-foreground">{text}</p>
      </div>
      {children}
    </div>
  );
}

const capitalised = (text: string) => text.charAt(0).toUpperCase() + text.slice(1);

type RemoteAccessProps = Pick<Props, "company" | "onCompanyChange" | "activeLicences" | "activeLoading" | "onShowLicensed">;

function RemoteAccess({ company, onCompanyChange, activeLicences, activeLoading, onShowLicensed }: RemoteAccessProps) {
  const { hasPermission } = usePermissions();
  const [saving, setSaving] = useState(false);
  const on = company.remote_access;

  const change = async (next: boolean) => {
    setSaving(true);
    try {
      const response = await companyApi.setRemoteAccess(company.id, next);
      const updated = companyAfterRemoteAccess(company, next, response.data);
      if (!updated) throw new Error("remote access refused");
      onCompanyChange(updated);
      toast.success(next ? "Remote access enabled successfully" : "Remote access disabled successfully");
    } catch {
      toast.error("Failed to update remote access setting");
    } finally {
      setSaving(false);
    }
  };

  const own = company.remote_access_license_count ?? 0;
  const licences = own > 0 ? own : activeLicences;
  return (
    <div className="grid gap-2">
      <div className="flex items-center gap-2">
        <p className="text-xs text-muted-foreground">Remote Access</p>
        <Badge className={on ? "bg-green-700 text-white" : undefined}>{on ? "Enabled" : "Disabled"}</Badge>
      </div>
      {hasPermission("companies_manage_remote_access") && (
        <div className="flex items-center gap-3 rounded-md border p-3" data-testid="remote-access-panel">
          <SwitchControl label="Remote Access" checked={on} disabled={saving} onCheckedChange={(next) => void change(next)} />
          <div className="flex-1">
            <p className="text-sm font-medium">{on ? "Disable Remote Access" : "Enable Remote Access"}</p>
            <p className="text-xs text-muted-foreground">
              {on ? "Turn off remote computer access for this company" : "Allow remote computer access for this company"}
            </p>
          </div>
          {saving && <Spinner className="size-4" />}
        </div>
      )}
      {on && hasPermission("support_remote_access_company_devices_view") && (
        <Button variant="outline" size="sm" className="w-fit" disabled={activeLoading || licences === 0} onClick={onShowLicensed}>
          Show Licensed Users ({licences})
        </Button>
      )}
    </div>
  );
}

function SmtpErrorBadge({ company }: { company: Company }) {
  if (!company.has_smtp_errors) return null;
  const count = company.smtp_error_count ?? 0;
  const lines = [
    "SMTP Email Errors",
    `${counted(count, "email error")} in the last 7 days`,
    ...(company.last_smtp_error ? [`Last error: ${new Date(company.last_smtp_error).toLocaleString()}`] : []),
  ];
  return (
    <LinesTooltip lines={lines}>
      <Badge className="bg-destructive text-white" tabIndex={0}>
        {count} {count === 1 ? "Error" : "Errors"}
      </Badge>
    </LinesTooltip>
  );
}

/** The company's information and settings. */
export function InfoTab(props: Props) {
  const { company, scores, width, preference } = props;
  const { hasPermission } = usePermissions();
  const team = company.company_team ?? [];
  const visible = preference?.visible_boards.length ?? 0;

  return (
    <div className="grid gap-4">
      <SectionBoundary label="Company Information">
        <Card>
          <CardHeader>
            <CardTitle>Company Information</CardTitle>
          </CardHeader>
          <CardContent className="grid gap-4">
            <div className={cn("grid gap-4", width >= 768 && "grid-cols-2")}>
              <Field label="Company Name" value={company.name || "-"} />
              <Field label="Company Identifier" value={company.identifier || "-"} />
              <Field label="Phone Number" value={company.phone_number || "-"} />
              <Field label="Fax Number" value={company.fax_number || "-"} />
            </div>
            <Field label="Address" value={companyAddress(company)} />
            {(scores.client || scores.tech) && (
              <div className={cn("grid gap-4", width >= 768 && "grid-cols-2")}>
                {scores.client && (
                  <Field label="Client Survey Score" value={surveyScoreText(scores.client.overall, scores.client.response_count)} />
                )}
                {scores.tech && (
                  <Field label="Tech Survey Score" value={surveyScoreText(scores.tech.overall, scores.tech.response_count)} />
                )}
              </div>
            )}
            <RemoteAccess
              company={company}
              onCompanyChange={props.onCompanyChange}
              activeLicences={props.activeLicences}
              activeLoading={props.activeLoading}
              onShowLicensed={props.onShowLicensed}
            />
          </CardContent>
        </Card>
      </SectionBoundary>
      {team.length > 0 && (
        <SectionBoundary label="Company Team">
          <Card>
            <CardHeader>
              <CardTitle>Company Team</CardTitle>
            </CardHeader>
            <CardContent>
              <ul className="grid gap-2">
                {team.map((member) => (
                  <li key={`${member.name}-${member.role}`} className="flex flex-wrap items-center gap-2 text-sm">
                    <span className="font-medium">{member.name}</span>
                    <Badge>{capitalised(member.role)}</Badge>
                    {member.email && <span className="text-muted-foreground">{member.email}</span>}
                  </li>
                ))}
              </ul>
            </CardContent>
          </Card>
        </SectionBoundary>
      )}
      {hasPermission("companies_board_preferences") && (
        <SectionBoundary label="Board Preferences">
          <Card>
            <CardHeader>
              <CardTitle>Board Preferences</CardTitle>
            </CardHeader>
            <CardContent className="grid gap-3">
              <p className="text-sm" data-testid="board-summary">
                {preference
                  ? `Default: ${preference.default_board_detail?.name ?? "None"} | Visible: ${visible} boards`
                  : "No board preferences configured"}
              </p>
              <Panel title="Configure Boards" text="Set default board and visible boards for tickets" narrow={width < 600}>
                <Button variant="outline" size="sm" disabled={props.preferencesLoading} onClick={props.onManageBoards}>
                  {props.preferencesLoading ? <Spinner className="size-4" /> : <Settings aria-hidden />}
                  Manage Board Preferences
                </Button>
              </Panel>
            </CardContent>
          </Card>
        </SectionBoundary>
      )}
      <SectionBoundary label="Email Service Account">
        <Card>
          <CardHeader>
            <CardTitle className="flex items-center gap-2">
              Email Service Account
              <SmtpErrorBadge company={company} />
            </CardTitle>
          </CardHeader>
          <CardContent>
            <Panel title="Configure Email Account" text="Set up email service account for this company" narrow={width < 600}>
              <Button variant="outline" size="sm" disabled={!props.onManageEmailAccount} onClick={props.onManageEmailAccount}>
                Manage Email Service Account
              </Button>
            </Panel>
          </CardContent>
        </Card>
      </SectionBoundary>
    </div>
  );
}
