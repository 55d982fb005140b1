import { useEffect, useState } from "react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { Card, CardContent, CardDescription, CardHeader, CardTitle } from "@/components/ui/card";
import { Switch } from "@/components/ui/switch";
import { voiceApi } from "../voiceApi";
import type { PhoneSystemVersion } from "./settingsTypes";
import { failureMessage, localDateTime } from "../shared/formats";

export function PhoneSystemVersionCard() {
  const [saved, setSaved] = useState<PhoneSystemVersion | null>(null);
  const [useV2, setUseV2] = useState(false);
  const [loading, setLoading] = useState(true);
  const [saving, setSaving] = useState(false);

  useEffect(() => {
    voiceApi
      .getPhoneSystemVersion()
      .then((version) => {
        setSaved(version);
        setUseV2(version.use_new_phone_system);
      })
      .catch((error) => toast.error(`Failed to load settings: ${failureMessage(error)}`))
      .finally(() => setLoading(false));
  }, []);

  const pending = saved !== null && useV2 !== saved.use_new_phone_system;
  const save = async () => {
    setSaving(true);
    try {
      const version = await voiceApi.updatePhoneSystemVersion(useV2);
      setSaved({ use_new_phone_system: version.use_new_phone_system, updated_by: version.updated_by, modified: version.modified });
      setUseV2(version.use_new_phone_system);
      toast.success("Phone system version updated successfully");
    } catch (error) {
      toast.error(`Failed to update setting: ${failureMessage(error)}`);
    } finally {
      setSaving(false);
    }
  };

  return (
    <Card>
      <CardHeader>
        <CardTitle>Phone System Version</CardTitle>
        <CardDescription>Switch between the legacy phone system (V1) and the new phone system (V2)</CardDescription>
      </CardHeader>
      <CardContent className="space-y-4">
        <label className="flex items-center justify-between gap-4">
          <span>
            <span className="block font-medium">Use New Phone System (V2)</span>
            <span className="block text-sm text-muted-foreground">Enable the next-generation phone system with enhanced features</span>
          </span>
          <Switch aria-label="Use New Phone System (V2)" checked={useV2} disabled={loading || saving} onCheckedChange={setUseV2} />
        </label>
        <div role="status" className="rounded-md border p-3 text-sm">
          <p className="font-medium">Current System</p>
          {loading ? (
            <p>Loading...</p>
          ) : (
            <>
              <p>
                You are currently using the <strong>{useV2 ? "New Phone System (V2)" : "Legacy Phone System (V1)"}</strong>
              </p>
              {saved?.updated_by && (
                <p className="text-muted-foreground">
                  Last updated by {saved.updated_by} on {localDateTime(saved.modified)}
                </p>
              )}
            </>
          )}
        </div>
        {pending && (
          <>
            <div role="alert" className="rounded-md border border-destructive p-3 text-sm text-destructive">
              <p className="font-medium">Warning</p>
              <p>
                {useV2
                  ? "Switching to the new phone system (V2) will enable new features but may require configuration of agents, queues, and workflows in the new system."
                  : "Switching back to the legacy system (V1) will disable new features and revert to the previous phone system configuration."}
              </p>
            </div>
            <div className="flex gap-2">
              <Button variant="outline" onClick={() => setUseV2(saved.use_new_phone_system)} disabled={saving}>
                Discard Changes
              </Button>
              <Button onClick={() => void save()} disabled={saving}>
                {saving ? "Saving..." : "Save Changes"}
              </Button>
            </div>
          </>
        )}
      </CardContent>
    </Card>
  );
}
