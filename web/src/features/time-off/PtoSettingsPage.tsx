import { useState } from "react";
import { AlertTriangle } from "lucide-react";
import { UnsavedChangesGuard } from "@/components/routing/UnsavedChangesGuard";
import { Button } from "@/components/ui/button";
import { Badge } from "@/components/ui/badge";
import { Spinner } from "@/components/ui/spinner";
import { Tabs, TabsContent, TabsList, TabsTrigger } from "@/components/ui/tabs";
import { ApproverAssignments } from "./ApproverAssignments";
import { EmailListSection } from "./EmailListSection";
import { MemberPickerDialog } from "./MemberPickerDialog";
import { RemindersCard, ThresholdsCard } from "./SettingsFormCards";
import { UnsavedChangesDialog } from "./UnsavedChangesDialog";
import { usePtoSettings } from "./usePtoSettings";

type Tab = "settings" | "approval";
type ListKey = "backup_approvers" | "notification_emails";

export function PtoSettingsPage() {
  const settings = usePtoSettings();
  const { working, change } = settings;
  const [tab, setTab] = useState<Tab>("settings");
  const [pendingTab, setPendingTab] = useState<Tab | null>(null);
  const [picking, setPicking] = useState<ListKey | null>(null);

  function enter(next: Tab) {
    setTab(next);
    if (next === "settings") void settings.loadSettings();
    else void settings.loadApprovers();
  }

  function requestTab(next: Tab) {
    if (next === tab) return;
    if (settings.dirty) setPendingTab(next);
    else enter(next);
  }

  const removeFrom = (key: ListKey, email: string) => change({ [key]: working[key].filter((entry) => entry !== email) });

  if (settings.loading) {
    return (
      <div className="flex justify-center p-10">
        <Spinner />
      </div>
    );
  }

  return (
    <div className="flex flex-col gap-4 p-4">
      <div className="flex flex-wrap items-center justify-between gap-2">
        <h2 className="flex items-center gap-2 text-2xl font-semibold">
          PTO Settings
          {settings.dirty && <Badge className="border-amber-200 bg-amber-100 text-amber-800">Unsaved changes</Badge>}
        </h2>
        {tab === "settings" && (
          <div className="flex items-center gap-2">
            {settings.dirty && (
              <span className="flex items-center gap-1 text-sm text-amber-700">
                <AlertTriangle className="size-4" /> Unsaved changes
              </span>
            )}
            <Button disabled={settings.saving} onClick={() => void settings.save()}>
              {settings.saving && <Spinner className="size-4 text-current" />}
              Update Settings
            </Button>
          </div>
        )}
      </div>
      <Tabs value={tab} onValueChange={(value) => requestTab(value as Tab)}>
        <TabsList>
          <TabsTrigger value="settings">Settings</TabsTrigger>
          <TabsTrigger value="approval">PTO Approval</TabsTrigger>
        </TabsList>
        <TabsContent value="settings" className="grid gap-4">
          <ThresholdsCard settings={working} onChange={change} />
          <EmailListSection
            title="Global PTO Approval"
            description="These users receive all pending PTO requests and can approve or reject PTO for any employee."
            emptyText="No backup approvers configured"
            addLabel="Add Global Manager"
            emails={working.backup_approvers}
            members={settings.members}
            onRemove={(email) => removeFrom("backup_approvers", email)}
            onAdd={() => setPicking("backup_approvers")}
          />
          <EmailListSection
            title="Payroll Notification Emails"
            description="These people will be notified when PTO requests are approved, updated, or deleted."
            emptyText="No recipients configured"
            addLabel="Add Recipient"
            emails={working.notification_emails}
            members={settings.members}
            onRemove={(email) => removeFrom("notification_emails", email)}
            onAdd={() => setPicking("notification_emails")}
          />
          <RemindersCard settings={working} onChange={change} />
        </TabsContent>
        <TabsContent value="approval">
          <ApproverAssignments rows={settings.approvers} members={settings.members} onRowChange={settings.changeApprover} />
        </TabsContent>
      </Tabs>
      <MemberPickerDialog
        title={picking === null ? null : picking === "backup_approvers" ? "Select Backup Approver" : "Select Notification Recipient"}
        members={settings.members}
        taken={picking ? working[picking] : []}
        onClose={() => setPicking(null)}
        onPick={(email) => {
          if (picking) change({ [picking]: [...working[picking], email] });
          setPicking(null);
        }}
      />
      <UnsavedChangesGuard when={settings.dirty} />
      <UnsavedChangesDialog
        open={pendingTab !== null}
        onCancel={() => setPendingTab(null)}
        onDiscard={() => {
          settings.discard();
          if (pendingTab) enter(pendingTab);
          setPendingTab(null);
        }}
        onSave={() => {
          void settings.save().then((ok) => {
            if (ok && pendingTab) enter(pendingTab);
            setPendingTab(null);
          });
        }}
      />
    </div>
  );
}
