import apiClient from "@/lib/api/apiClient";
import { checkedReply } from "@/lib/api/checkReply";
import type { ConnectionSettings, CustomSyncJob, SyncType } from "./connectwiseTypes";
import type { BoardPreferences, StatusPreference } from "./boardPreferenceTypes";
import * as replies from "./connectwiseReplies";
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
  getConfig: () => checkedReply(replies.connectionReply, apiClient.get("/connectwise/config")),
  saveConfig: (settings: ConnectionSettings) => data(apiClient.post("/connectwise/config", settings)),
  deleteConfig: () => data(apiClient.delete("/connectwise/config")),
  getSyncSettings: () => checkedReply(replies.syncSettingsReply, apiClient.get("/connectwise/sync-settings")),
  saveSyncSettings: (choice: ScheduleChoice) =>
    checkedReply(replies.syncSettingsReply, apiClient.post("/connectwise/sync-settings", choice)),
  getScheduledJobs: () => checkedReply(replies.scheduledJobsReply, apiClient.get("/connectwise/scheduled-jobs")),
  getSynchronizers: () => checkedReply(replies.synchronizersReply, apiClient.get("/connectwise/synchronizers")),
  startSync: (type: SyncType) => data(apiClient.post("/connectwise/sync", { type })),
  stopSync: () => data(apiClient.post("/connectwise/stop-sync")),
  runSync: (syncType: SyncType, synchronizers: string[]) =>
    data(apiClient.post("/connectwise/run-sync", { sync_type: syncType, synchronizers })),
  getCustomJobs: () => checkedReply(replies.customJobsReply, apiClient.get("/connectwise/custom-sync-jobs")),
  createCustomJob: (job: JobBody) => data(apiClient.post("/connectwise/custom-sync-jobs", job)),
  updateCustomJob: (id: number, job: JobBody) => data(apiClient.put(`/connectwise/custom-sync-jobs/${id}`, job)),
  deleteCustomJob: (id: number) => data(apiClient.delete(`/connectwise/custom-sync-jobs/${id}`)),
  runCustomJob: (id: number) => data(apiClient.post(`/connectwise/custom-sync-jobs/${id}/run`)),
  getHistory: ({ sync_type, ...query }: HistoryQuery) =>
    checkedReply(
      replies.historyReply,
      apiClient.get("/connectwise/sync-history", { params: sync_type === "all" ? query : { ...query, sync_type } }),
    ),
  getRun: (id: number | string) => checkedReply(replies.runReply, apiClient.get(`/connectwise/sync-history/${id}`)),
  registerCallbacks: () => data(apiClient.get("/connectwise/callbacks-registered")),
  deleteCallbacks: () => data(apiClient.delete("/connectwise/callbacks-deleted")),
  setCallbacksEnabled: (enabled: boolean) => data(apiClient.put("/connectwise/callbacks-enabled", { enabled })),
};

export type { JobBody };

export const boardPreferencesApi = {
  getBoards: () => checkedReply(replies.boardsReply, apiClient.get("/connectwise/board-preferences/available-boards")),
  getPreferences: () => checkedReply(replies.preferencesReply, apiClient.get("/connectwise/global-board-preferences")),
  getPriorities: () => checkedReply(replies.prioritiesReply, apiClient.get("/connectwise/ticket-priorities")),
  savePreferences: (preferences: BoardPreferences) => data(apiClient.put("/connectwise/global-board-preferences", preferences)),
  saveStatuses: (boardId: number, statuses: StatusPreference[]) =>
    data(apiClient.put(`/connectwise/board-status-preferences/${boardId}`, statuses)),
  searchCompanies: (search: string) => checkedReply(replies.companySearchReply, apiClient.get("/companies", { params: { search } })),
};
