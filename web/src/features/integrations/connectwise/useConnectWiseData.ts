import { useCallback, useEffect, useRef, useState } from "react";
import type { ConnectionSettings, CustomSyncJob, ScheduledJob, SyncRun, SyncSettings, Synchronizer } from "./connectwiseTypes";
import { connectwiseApi } from "./connectwiseApi";
import { scheduleSnapshot } from "./scheduleRules";

const STATUS_POLL_MS = 5000;

export const EMPTY_CONNECTION: ConnectionSettings = { site_url: "", company_id: "", public_key: "", private_key: "", api_member_name: "" };
const NO_SYNC: SyncSettings = {
  full_sync_enabled: false,
  full_sync_schedule: null,
  partial_sync_enabled: false,
  partial_sync_schedule: null,
};

export const isComplete = (settings: Partial<ConnectionSettings>) =>
  (Object.keys(EMPTY_CONNECTION) as (keyof ConnectionSettings)[]).every((key) => Boolean(settings[key]));

function connectionOf(record: Partial<ConnectionSettings>): ConnectionSettings {
  return Object.fromEntries(
    Object.keys(EMPTY_CONNECTION).map((key) => [key, record[key as keyof ConnectionSettings] ?? ""]),
  ) as unknown as ConnectionSettings;
}

/** Everything the ConnectWise page loads at once, and the sync-status poll. */
export function useConnectWiseData(onLoaded: (record: Partial<ConnectionSettings>) => void) {
  const [loading, setLoading] = useState(true);
  const [loadFailed, setLoadFailed] = useState(false);
  const [failedParts, setFailedParts] = useState<string[]>([]);
  const [connection, setConnection] = useState<ConnectionSettings>(EMPTY_CONNECTION);
  const [configured, setConfigured] = useState(false);
  const [syncSettings, setSyncSettings] = useState<SyncSettings>(NO_SYNC);
  const [snapshot, setSnapshot] = useState(() => scheduleSnapshot(NO_SYNC));
  const [isSyncing, setIsSyncing] = useState(false);
  const [callbacksEnabled, setCallbacksEnabled] = useState(false);
  const [scheduledJobs, setScheduledJobs] = useState<ScheduledJob[]>([]);
  const [synchronizers, setSynchronizers] = useState<Synchronizer[]>([]);
  const [customJobs, setCustomJobs] = useState<CustomSyncJob[]>([]);
  const [latestRun, setLatestRun] = useState<SyncRun | null>(null);
  const loadedOnce = useRef(false);
  const afterLoad = useRef(onLoaded);
  useEffect(() => {
    afterLoad.current = onLoaded;
  }, [onLoaded]);

  const takeSyncSettings = useCallback((settings: SyncSettings) => {
    setSyncSettings(settings);
    setSnapshot(scheduleSnapshot(settings));
    setIsSyncing(Boolean(settings.is_syncing));
    setCallbacksEnabled(Boolean(settings.cw_callbacks_enabled));
  }, []);

  const load = useCallback(async () => {
    setLoading(true);
    setLoadFailed(false);
    setFailedParts([]);
    const [config, sync, schedules, history, syncers, jobs] = await Promise.allSettled([
      connectwiseApi.getConfig(),
      connectwiseApi.getSyncSettings(),
      connectwiseApi.getScheduledJobs(),
      connectwiseApi.getHistory({ page: 1, page_size: 1, sort_order: "desc", sync_type: "all" }),
      connectwiseApi.getSynchronizers(),
      connectwiseApi.getCustomJobs(),
    ]);
    if (config.status === "rejected") {
      console.error("Failed to load ConnectWise config:", config.reason);
      setLoadFailed(true);
      setLoading(false);
      return;
    }
    const failed: string[] = [];
    if (sync.status === "fulfilled") takeSyncSettings(sync.value);
    else failed.push("Sync settings");
    if (schedules.status === "fulfilled" && schedules.value.success) setScheduledJobs(schedules.value.jobs ?? []);
    else failed.push("Schedules");
    if (syncers.status === "fulfilled") setSynchronizers(syncers.value.synchronizers ?? []);
    else failed.push("Synchronizers");
    if (jobs.status === "fulfilled") setCustomJobs(jobs.value.jobs ?? []);
    else failed.push("Custom sync jobs");
    if (history.status === "fulfilled") setLatestRun(history.value.items?.[0] ?? null);
    else failed.push("Sync history");
    setFailedParts(failed);
    setConfigured(isComplete(config.value));
    setConnection(connectionOf(config.value));
    afterLoad.current(config.value);
    setLoading(false);
  }, [takeSyncSettings]);

  useEffect(() => {
    if (loadedOnce.current) return;
    loadedOnce.current = true;
    void load();
  }, [load]);

  useEffect(() => {
    if (!configured || !isSyncing) return;
    const timer = setInterval(() => {
      connectwiseApi
        .getSyncSettings()
        .then((settings) => setIsSyncing(Boolean(settings.is_syncing)))
        .catch((error: unknown) => console.error("Failed to check sync status:", error));
    }, STATUS_POLL_MS);
    return () => clearInterval(timer);
  }, [configured, isSyncing]);

  const reloadJobs = useCallback(async () => {
    const answer = await connectwiseApi.getCustomJobs();
    setCustomJobs(answer.jobs ?? []);
  }, []);

  const reloadSchedules = useCallback(async () => {
    try {
      const answer = await connectwiseApi.getScheduledJobs();
      if (answer.success) setScheduledJobs(answer.jobs ?? []);
    } catch (error) {
      console.error("Failed to load scheduled jobs:", error);
    }
  }, []);

  return {
    loading,
    loadFailed,
    failedParts,
    load,
    connection,
    setConnection,
    configured,
    setConfigured,
    syncSettings,
    setSyncSettings,
    snapshot,
    takeSyncSettings,
    isSyncing,
    setIsSyncing,
    callbacksEnabled,
    setCallbacksEnabled,
    scheduledJobs,
    synchronizers,
    customJobs,
    setCustomJobs,
    reloadJobs,
    reloadSchedules,
    latestRun,
  };
}

export type ConnectWiseData = ReturnType<typeof useConnectWiseData>;
