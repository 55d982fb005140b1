import { useEffect, useState } from "react";
import { useNavigate, useSearch } from "@tanstack/react-router";
import { UnsavedChangesGuard } from "@/components/routing/UnsavedChangesGuard";
import { Tabs, TabsContent, TabsList, TabsTrigger } from "@/components/ui/tabs";
import { ConfigurationTab } from "./ConfigurationTab";
import { MailLogView } from "./MailLogView";
import { SmartHostsTab } from "./SmartHostsTab";
import { UnsavedChangesDialog } from "./UnsavedChangesDialog";
import { useSmtpConfiguration } from "./useSmtpConfiguration";

export type SmtpTab = "configuration" | "servers" | "logs";

/** The page's tab lives in the address so that it reopens on the same tab. */
function useTabInAddress(): [SmtpTab, (tab: SmtpTab) => void] {
  const search = useSearch({ strict: false }) as { tab?: SmtpTab };
  const navigate = useNavigate();
  const tab = search.tab ?? "configuration";
  const setTab = (next: SmtpTab) =>
    void navigate({
      to: ".",
      search: (previous: Record<string, unknown>) => ({ ...previous, tab: next === "configuration" ? undefined : next }),
    } as never);
  return [tab, setTab];
}

export function SmtpSettingsPage() {
  const [tab, onTabChange] = useTabInAddress();
  const configuration = useSmtpConfiguration();
  const { load, changed } = configuration;
  const [pendingTab, setPendingTab] = useState<SmtpTab | null>(null);

  useEffect(() => {
    void load();
  }, [load]);

  const switchTo = (next: SmtpTab) => {
    onTabChange(next);
    void load();
  };

  const requestTab = (next: SmtpTab) => {
    if (next === tab) return;
    if (tab === "configuration" && changed) setPendingTab(next);
    else switchTo(next);
  };

  const discardAndSwitch = () => {
    configuration.discard();
    if (pendingTab) switchTo(pendingTab);
    setPendingTab(null);
  };

  const saveAndSwitch = async () => {
    const next = pendingTab;
    const saved = await configuration.save();
    setPendingTab(null);
    if (saved && next) onTabChange(next);
  };

  return (
    <div className="space-y-4 p-4">
      <div>
        <h2 className="text-2xl font-semibold">SMTP Settings</h2>
      </div>
      <Tabs value={tab} onValueChange={(value) => requestTab(value as SmtpTab)}>
        <TabsList>
          <TabsTrigger value="configuration">Configuration</TabsTrigger>
          <TabsTrigger value="servers">Smart Hosts</TabsTrigger>
          <TabsTrigger value="logs">Logs</TabsTrigger>
        </TabsList>
        <TabsContent value="configuration">
          <ConfigurationTab configuration={configuration} />
        </TabsContent>
        <TabsContent value="servers">
          <SmartHostsTab />
        </TabsContent>
        <TabsContent value="logs">
          <MailLogView />
        </TabsContent>
      </Tabs>
      <UnsavedChangesGuard when={changed} />
      <UnsavedChangesDialog
        open={pendingTab !== null}
        saving={configuration.saving}
        onStay={() => setPendingTab(null)}
        onDiscard={discardAndSwitch}
        onSave={() => void saveAndSwitch()}
      />
    </div>
  );
}
