import { useState } from "react";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { Spinner } from "@/components/ui/spinner";
import { usePermissions } from "@/lib/session/usePermissions";
import { AccountDetails } from "./AccountDetails";
import { AccountLogsDialog } from "./AccountLogsDialog";
import { AccountPasswordDialog } from "./AccountPasswordDialog";
import { AccountStatusQuestion, DeleteAccountQuestion, ResetPasswordQuestion } from "./AccountQuestions";
import { AllowedDomainsDialog } from "./AllowedDomainsDialog";
import { CreateAccountDialog } from "./CreateAccountDialog";
import { DnsRecordDialog } from "./DnsRecordDialog";
import { TipButton } from "./TipButton";
import { useAccountDkim } from "./useAccountDkim";
import { useCompanyAccount } from "./useCompanyAccount";

export interface CompanyEmailAccountDialogProps {
  company: { id: number; name: string; identifier: string };
  open: boolean;
  onOpenChange: (open: boolean) => void;
}

type Question = "create" | "reset" | "password" | "status" | "delete" | "domains";

const PASSWORD_DENIED = "You do not have permission to manage this account's password";

/** A company's one account on the mail relay: its connection data and every action on it. */
export function CompanyEmailAccountDialog({ company, open, onOpenChange }: CompanyEmailAccountDialogProps) {
  const { hasPermission } = usePermissions();
  const canManage = hasPermission("smtp_settings_manage");
  const { info, setInfo, loading, reload, patchAccount } = useCompanyAccount(company.id, open);
  const dkim = useAccountDkim(company.id, patchAccount);
  const [question, setQuestion] = useState<Question | null>(null);
  const [logsAccount, setLogsAccount] = useState<string | null>(null);
  const account = info?.exists ? info.account : undefined;
  const active = account?.is_active !== false;
  const close = () => setQuestion(null);

  const closeAccount = (next: boolean) => {
    if (!next) setQuestion(null);
    onOpenChange(next);
  };

  const showLogs = () => {
    setLogsAccount(account?.account_name ?? "");
    closeAccount(false);
  };

  return (
    <>
      <Dialog open={open} onOpenChange={closeAccount}>
        <DialogContent className="max-h-[90vh] max-w-2xl overflow-y-auto">
          <DialogHeader>
            <DialogTitle>Email Service Account - {company.name}</DialogTitle>
            <DialogDescription>Configure email service account settings for this company</DialogDescription>
          </DialogHeader>
          {loading && <Spinner />}
          {!info ? (
            <p className="text-sm text-muted-foreground">Loading email account information...</p>
          ) : account ? (
            <div className="space-y-4">
              <AccountDetails
                account={account}
                active={active}
                canManage={canManage}
                dkimSaving={dkim.saving}
                onEditDomains={() => setQuestion("domains")}
                onDkimChange={(allow) => void dkim.switchSigning(allow)}
                onViewDnsRecord={() => void dkim.showRecord()}
              />
              <div className="flex flex-wrap gap-2 border-t pt-4">
                <TipButton
                  variant="outline"
                  disabled={!active || !canManage}
                  tip={canManage ? undefined : PASSWORD_DENIED}
                  onClick={() => setQuestion("reset")}
                >
                  Reset Password
                </TipButton>
                <TipButton
                  variant="outline"
                  disabled={!active || !canManage}
                  tip={canManage ? undefined : PASSWORD_DENIED}
                  onClick={() => setQuestion("password")}
                >
                  Show Password
                </TipButton>
                <Button variant="outline" disabled={!active} onClick={showLogs}>
                  Show Logs
                </Button>
                <Button variant="outline" onClick={() => setQuestion("status")}>
                  {active ? "Disable Account" : "Enable Account"}
                </Button>
                <Button variant="destructive" disabled={!active} onClick={() => setQuestion("delete")}>
                  Delete Account
                </Button>
              </div>
            </div>
          ) : (
            <div className="space-y-3">
              <p className="text-sm text-muted-foreground">There is no email service account configured for this company.</p>
              <Button onClick={() => setQuestion("create")}>Create Email Service Account</Button>
            </div>
          )}
          <DialogFooter>
            <Button variant="outline" onClick={() => closeAccount(false)}>
              Close
            </Button>
          </DialogFooter>
        </DialogContent>
      </Dialog>
      {question === "create" && (
        <CreateAccountDialog
          companyId={company.id}
          identifier={company.identifier}
          onClose={close}
          onCreated={() => {
            setInfo(null);
            closeAccount(false);
          }}
        />
      )}
      {question === "reset" && <ResetPasswordQuestion companyId={company.id} onClose={close} onDone={close} />}
      {question === "password" && account && (
        <AccountPasswordDialog companyId={company.id} accountName={account.account_name} onClose={close} />
      )}
      {question === "status" && (
        <AccountStatusQuestion
          companyId={company.id}
          active={active}
          onClose={close}
          onDone={() => {
            close();
            void reload();
          }}
        />
      )}
      {question === "delete" && (
        <DeleteAccountQuestion
          companyId={company.id}
          onClose={close}
          onDone={() => {
            close();
            setInfo({ exists: false });
          }}
        />
      )}
      {question === "domains" && account && (
        <AllowedDomainsDialog
          companyId={company.id}
          current={account.allowed_company_domains}
          onClose={close}
          onSaved={(domains) => {
            patchAccount({ allowed_company_domains: domains });
            close();
          }}
        />
      )}
      <DnsRecordDialog
        open={dkim.recordOpen}
        onOpenChange={dkim.setRecordOpen}
        loading={dkim.recordLoading}
        record={dkim.record}
        title="Company DKIM DNS Record Configuration"
        description="Add this TXT record to your DNS to enable DKIM email signing for this company's allowed domains"
        contextMessage={`This DNS record is specific to the allowed company domains: ${account?.allowed_company_domains ?? ""}`}
      />
      {logsAccount !== null && (
        <AccountLogsDialog companyName={company.name} accountName={logsAccount} onClose={() => setLogsAccount(null)} />
      )}
    </>
  );
}
