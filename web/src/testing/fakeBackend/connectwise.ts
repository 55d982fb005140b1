import { http } from "msw";
import type {
  ConnectionSettings,
  CustomSyncJob,
  ScheduledJob,
  SyncRun,
  SyncRunDetail,
  SyncSettings,
  Synchronizer,
} from "@/features/integrations/connectwise/connectwiseTypes";
import { json, type FakeArea } from "./area";
import { noteBody } from "./state";

const CONFIGURED: ConnectionSettings = {
  site_url: "https://psa.example.net",
  company_id: "northwind",
  public_key: "pub-key",
  private_key: "priv-key",
  api_member_name: "api-member",
};

/** The ConnectWise integration the fake back end holds; `failing` names calls that answer 500. */
export const connectwiseBackend = {
  config: { ...CONFIGURED } as Partial<ConnectionSettings>,
  sync: {} as SyncSettings,
  scheduledJobs: [] as ScheduledJob[],
  synchronizers: [] as Synchronizer[],
  customJobs: [] as CustomSyncJob[],
  runs: [] as SyncRunDetail[],
  preferences: null as Record<string, unknown> | null,
  priorities: [] as { id: number; name: string }[],
  failing: [] as string[],
  runSyncStatus: 200,
};

export const unconfigured = (): Partial<ConnectionSettings> => ({});

export function makeSyncRun(id: number, fields: Partial<SyncRunDetail> = {}): SyncRunDetail {
  return {
    sync_run_id: id,
    start_time: new Date(Date.UTC(2026, 1, id, 2, 0)).toISOString(),
    sync_type: "partial",
    status: "success",
    duration_seconds: 95,
    job_count: 4,
    failed_job_count: 0,
    total_added: 3,
    total_updated: 5,
    total_deleted: 0,
    total_skipped: 1,
    jobs: [],
    ...fields,
  };
}

const summary = ({ total_added: _a, total_updated: _u, total_deleted: _d, total_skipped: _s, jobs: _j, ...run }: SyncRunDetail): SyncRun =>
  run;

export const connectwiseArea: FakeArea = {
  reset() {
    Object.assign(connectwiseBackend, {
      config: { ...CONFIGURED },
      sync: {
        full_sync_enabled: false,
        full_sync_schedule: null,
        partial_sync_enabled: false,
        partial_sync_schedule: null,
        is_syncing: false,
      },
      scheduledJobs: [],
      synchronizers: [
        { name: "companies", label: "Companies" },
        { name: "contacts", label: "Contacts" },
        { name: "tickets", label: "Tickets" },
      ],
      customJobs: [],
      runs: [],
      preferences: null,
      priorities: [],
      failing: [],
      runSyncStatus: 200,
    });
  },
  handlers(at) {
    const failing = (name: string) => connectwiseBackend.failing.includes(name);
    const ok = () => json({ success: true });
    return [
      http.get(at("/connectwise/config"), () => (failing("config") ? json({}, 500) : json(connectwiseBackend.config))),
      http.post(at("/connectwise/config"), async ({ request }) => {
        connectwiseBackend.config = (await noteBody("/connectwise/config", request)) as ConnectionSettings;
        return ok();
      }),
      http.delete(at("/connectwise/config"), () => {
        connectwiseBackend.config = {};
        return ok();
      }),
      http.get(at("/connectwise/sync-settings"), () => (failing("sync-settings") ? json({}, 500) : json(connectwiseBackend.sync))),
      http.post(at("/connectwise/sync-settings"), async ({ request }) => {
        const body = (await noteBody("/connectwise/sync-settings", request)) as SyncSettings;
        connectwiseBackend.sync = { ...connectwiseBackend.sync, ...body };
        return json(connectwiseBackend.sync);
      }),
      http.get(at("/connectwise/scheduled-jobs"), () => json({ success: true, jobs: connectwiseBackend.scheduledJobs })),
      http.get(at("/connectwise/synchronizers"), () =>
        failing("synchronizers") ? json({}, 500) : json({ success: true, synchronizers: connectwiseBackend.synchronizers }),
      ),
      http.post(at("/connectwise/sync"), async ({ request }) => (await noteBody("/connectwise/sync", request), ok())),
      http.post(at("/connectwise/stop-sync"), ok),
      http.post(at("/connectwise/run-sync"), async ({ request }) => {
        await noteBody("/connectwise/run-sync", request);
        return connectwiseBackend.runSyncStatus === 200 ? ok() : json({ detail: "busy" }, connectwiseBackend.runSyncStatus);
      }),
      http.get(at("/connectwise/custom-sync-jobs"), () => json({ success: true, jobs: connectwiseBackend.customJobs })),
      http.post(at("/connectwise/custom-sync-jobs"), async ({ request }) => {
        const body = (await noteBody("/connectwise/custom-sync-jobs", request)) as CustomSyncJob;
        connectwiseBackend.customJobs.push({ ...body, id: connectwiseBackend.customJobs.length + 1 });
        return ok();
      }),
      http.put(at("/connectwise/custom-sync-jobs/:id"), async ({ params, request }) => {
        const body = (await noteBody(`/connectwise/custom-sync-jobs/${String(params.id)}`, request)) as CustomSyncJob;
        connectwiseBackend.customJobs = connectwiseBackend.customJobs.map((job) =>
          String(job.id) === params.id ? { ...job, ...body } : job,
        );
        return ok();
      }),
      http.delete(at("/connectwise/custom-sync-jobs/:id"), ({ params }) => {
        connectwiseBackend.customJobs = connectwiseBackend.customJobs.filter((job) => String(job.id) !== params.id);
        return ok();
      }),
      http.post(at("/connectwise/custom-sync-jobs/:id/run"), ok),
      http.get(at("/connectwise/sync-history"), ({ request }) => {
        const url = new URL(request.url);
        const type = url.searchParams.get("sync_type");
        const size = Number(url.searchParams.get("page_size") ?? 20);
        const page = Number(url.searchParams.get("page") ?? 1);
        const runs = connectwiseBackend.runs.filter((run) => !type || run.sync_type === type).map(summary);
        return json({
          success: true,
          items: runs.slice((page - 1) * size, page * size),
          total: runs.length,
          page,
          total_pages: Math.max(1, Math.ceil(runs.length / size)),
        });
      }),
      http.get(at("/connectwise/sync-history/:id"), ({ params }) => {
        const run = connectwiseBackend.runs.find((entry) => String(entry.sync_run_id) === params.id);
        return run ? json({ success: true, sync_run: run }) : json({ success: false, error: "Run not found" });
      }),
      http.get(at("/connectwise/global-board-preferences"), () => json(connectwiseBackend.preferences)),
      http.put(at("/connectwise/global-board-preferences"), async ({ request }) => {
        connectwiseBackend.preferences = (await noteBody("/connectwise/global-board-preferences", request)) as Record<string, unknown>;
        return ok();
      }),
      http.get(at("/connectwise/ticket-priorities"), () =>
        connectwiseBackend.priorities.length ? json(connectwiseBackend.priorities) : undefined,
      ),
      http.put(at("/connectwise/board-status-preferences/:id"), async ({ params, request }) => {
        await noteBody(`/connectwise/board-status-preferences/${String(params.id)}`, request);
        return ok();
      }),
      http.get(at("/connectwise/callbacks-registered"), ok),
      http.delete(at("/connectwise/callbacks-deleted"), ok),
      http.put(
        at("/connectwise/callbacks-enabled"),
        async ({ request }) => (await noteBody("/connectwise/callbacks-enabled", request), ok()),
      ),
    ];
  },
};
connectwiseArea.reset();
