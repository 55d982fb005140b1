import apiClient from "@/lib/api/apiClient";
import type {
  ConnectionSettings,
  CustomSyncJob,
  ScheduledJob,
  SyncHistoryPage,
  SyncRunDetail,
  SyncSettings,
  Synchronizer,
  SyncType,
} from "./connectwiseTypes";
import type { BoardPreferences, PsaBoard, PsaPriority, StatusPreference } from "./boardPreferenceTypes";
import type { ScheduleChoice } from "./scheduleRules";

export interface HistoryQuery {
  page: number;
  page_size: number;
  sort_order: "asc" | "desc";
  sync_type: "all" | SyncType;
}

type JobBody = Omit<CustomSyncJob, "id" | "next_run_time">;

const data = async <T>(request: Promise<{ data: T }>) => (await request).data;

export const connectwiseApi = {
  getConfig: () => data(apiClient.get<Partial<ConnectionSettings>>("/connectwise/config")),
  saveConfig: (settings: ConnectionSettings) => data(apiClient.post("/connectwise/config", settings)),
  deleteConfig: () => data(apiClient.delete("/connectwise/config")),
  getSyncSettings: () => data(apiClient.get<SyncSettings>("/connectwise/sync-settings")),
  saveSyncSettings: (choice: ScheduleChoice) => data(apiClient.post<SyncSettings>("/connectwise/sync-settings", choice)),
  getScheduledJobs: () => data(apiClient.get<{ success: boolean; jobs?: ScheduledJob[] }>("/connectwise/scheduled-jobs")),
  getSynchronizers: () => data(apiClient.get<{ success: boolean; synchronizers?: Synchronizer[] }>("/connectwise/synchronizers")),
  startSync: (type: SyncType) => data(apiClient.post("/connectwise/sync", { type })),
  stopSync: () => data(apiClient.post("/connectwise/stop-sync")),
  runSync: (syncType: SyncType, synchronizers: string[]) =>
    data(apiClient.post("/connectwise/run-sync", { sync_type: syncType, synchronizers })),
  getCustomJobs: () => data(apiClient.get<{ success: boolean; jobs?: CustomSyncJob[] }>("/connectwise/custom-sync-jobs")),
  createCustomJob: (job: JobBody) => data(apiClient.post("/connectwise/custom-sync-jobs", job)),
  updateCustomJob: (id: number, job: JobBody) => data(apiClient.put(`/connectwise/custom-sync-jobs/${id}`, job)),
  deleteCustomJob: (id: number) => data(apiClient.delete(`/connectwise/custom-sync-jobs/${id}`)),
  runCustomJob: (id: number) => data(apiClient.post(`/connectwise/custom-sync-jobs/${id}/run`)),
  getHistory: ({ sync_type, ...query }: HistoryQuery) =>
    data(apiClient.get<SyncHistoryPage>("/connectwise/sync-history", { params: sync_type === "all" ? query : { ...query, sync_type } })),
  getRun: (id: number | string) =>
    data(apiClient.get<{ success: boolean; sync_run?: SyncRunDetail; error?: string }>(`/connectwise/sync-history/${id}`)),
  registerCallbacks: () => data(apiClient.get("/connectwise/callbacks-registered")),
  deleteCallbacks: () => data(apiClient.delete("/connectwise/callbacks-deleted")),
  setCallbacksEnabled: (enabled: boolean) => data(apiClient.put("/connectwise/callbacks-enabled", { enabled })),
};

export type { JobBody };

export const boardPreferencesApi = {
  getBoards: () => data(apiClient.get<PsaBoard[]>("/connectwise/board-preferences/available-boards")),
  getPreferences: () => data(apiClient.get<Partial<BoardPreferences> | null>("/connectwise/global-board-preferences")),
  getPriorities: () => data(apiClient.get<PsaPriority[]>("/connectwise/ticket-priorities")),
  savePreferences: (preferences: BoardPreferences) => data(apiClient.put("/connectwise/global-board-preferences", preferences)),
  saveStatuses: (boardId: number, statuses: StatusPreference[]) =>
    data(apiClient.put(`/connectwise/board-status-preferences/${boardId}`, statuses)),
  searchCompanies: (search: string) =>
    data(apiClient.get<{ items?: { id: number; name: string }[] }>("/companies", { params: { search } })),
};
