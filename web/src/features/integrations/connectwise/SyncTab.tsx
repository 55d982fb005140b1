import { useState } from "react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { LoadFailureBanner } from "../LoadFailureBanner";
import { CallbacksCard } from "./CallbacksCard";
import type { SyncSchedule, SyncType } from "./connectwiseTypes";
import { connectwiseApi } from "./connectwiseApi";
import { CustomJobsCard } from "./CustomJobsCard";
import { RunSyncDialog } from "./RunSyncDialog";
import { scheduleChoice, scheduleSnapshot } from "./scheduleRules";
import { SyncHistoryCard } from "./SyncHistoryCard";
import { SyncScheduleCard } from "./SyncScheduleCard";
import type { ConnectWiseData } from "./useConnectWiseData";

export function FailedPartsBanner({ parts, onRetry }: { parts: string[]; onRetry: () => void }) {
  if (parts.length === 0) return null;
  return <LoadFailureBanner text={`Couldn't load: ${parts.join(", ")}`} onRetry={onRetry} />;
}

function useScheduleSave(data: ConnectWiseData) {
  const [saving, setSaving] = useState(false);
  const save = async () => {
    setSaving(true);
    try {
      data.takeSyncSettings(await connectwiseApi.saveSyncSettings(scheduleChoice(data.syncSettings)));
      await data.reloadSchedules();
      toast.success("Sync settings saved successfully");
    } catch (error) {
      console.error("Failed to save sync settings:", error);
      toast.error("Failed to save sync settings");
    } finally {
      setSaving(false);
    }
  };
  return { saving, save };
}

export function SyncTab({ data, narrow }: { data: ConnectWiseData; narrow: boolean }) {
  const { syncSettings, setSyncSettings, isSyncing, setIsSyncing, scheduledJobs } = data;
  const [runOpen, setRunOpen] = useState(false);
  const [runChoice, setRunChoice] = useState<{ names: string[]; type: SyncType }>({ names: [], type: "partial" });
  const { saving, save } = useScheduleSave(data);
  const changed = scheduleSnapshot(syncSettings) !== data.snapshot;
  const nextRun = (id: string) => scheduledJobs.find((job) => job.id === id)?.next_run_time;

  const syncNow = async (type: SyncType) => {
    setIsSyncing(true);
    try {
      await connectwiseApi.startSync(type);
      toast.success(`Manual ${type} is in progress`);
    } catch (error) {
      console.error("Failed to trigger sync:", error);
      toast.error(`Failed to trigger ${type} sync`);
    }
  };

  const stop = async () => {
    try {
      await connectwiseApi.stopSync();
      setIsSyncing(false);
      toast.success("Sync stopped successfully");
    } catch (error) {
      console.error("Failed to stop sync:", error);
      toast.error("Failed to stop sync");
    }
  };

  const scheduleCard = (type: SyncType) => {
    const enabledKey = type === "full" ? "full_sync_enabled" : "partial_sync_enabled";
    const scheduleKey = type === "full" ? "full_sync_schedule" : "partial_sync_schedule";
    return (
      <SyncScheduleCard
        type={type}
        enabled={syncSettings[enabledKey]}
        schedule={syncSettings[scheduleKey]}
        nextRunTime={nextRun(type === "full" ? "connectwise_full_sync" : "connectwise_partial_sync")}
        isSyncing={isSyncing}
        onChange={(enabled: boolean, schedule: SyncSchedule | null) =>
          setSyncSettings({ ...syncSettings, [enabledKey]: enabled, [scheduleKey]: schedule })
        }
        onSyncNow={() => void syncNow(type)}
        onStop={() => void stop()}
      />
    );
  };

  return (
    <div className="space-y-4">
      <FailedPartsBanner parts={data.failedParts} onRetry={() => void data.load()} />
      <section className="flex flex-wrap items-center justify-between gap-2 rounded-md border p-4" aria-label="Run a Sync">
        <div>
          <h3 className="font-medium">Run a Sync</h3>
          <p className="text-sm text-muted-foreground">Run a one-off sync of specific synchronizers now — not saved or scheduled</p>
        </div>
        <Button disabled={isSyncing} onClick={() => setRunOpen(true)}>
          Run a Sync
        </Button>
      </section>
      {scheduleCard("full")}
      {scheduleCard("partial")}
      <div className="flex justify-end">
        <Button disabled={!changed || saving} onClick={() => void save()}>
          {saving ? "Saving Settings..." : "Save Sync Schedule"}
        </Button>
      </div>
      <CustomJobsCard data={data} />
      <SyncHistoryCard data={data} narrow={narrow} />
      <CallbacksCard data={data} />
      {runOpen && (
        <RunSyncDialog
          synchronizers={data.synchronizers}
          isSyncing={isSyncing}
          onSyncStarted={() => setIsSyncing(true)}
          onClose={() => setRunOpen(false)}
          choice={runChoice}
          onChoiceChange={setRunChoice}
        />
      )}
    </div>
  );
}
