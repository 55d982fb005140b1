import apiClient from "@/lib/api/apiClient";
import { checkedReply, parseReply } from "@/lib/api/checkReply";
import { anyReply } from "@/lib/api/replyShapes";
import type { ConnectionSettings, CustomSyncJob, SyncType } from "./connectwiseTypes";
import type { BoardPreferences, CompanyRestriction, NewRestriction, StatusPreference } from "./boardPreferenceTypes";
import * as replies from "./connectwiseReplies";
import type { ScheduleChoice } from "./scheduleRules";

export interface HistoryQuery {
  page: number;
  page_size: number;
  sort_order: "asc" | "desc";
  sync_type: "all" | SyncType;
}

type JobBody = Omit<CustomSyncJob, "id" | "next_run_time">;

// An answer that is no list reads as none; a list's entries must fit.
const asStatusList = (answer: unknown): StatusPreference[] =>
  parseReply("GET /connectwise/board-status-preferences", replies.statusListReply, Array.isArray(answer) ? answer : []);
const asRestrictions = (answer: unknown): CompanyRestriction[] =>
  parseReply("GET /connectwise/restricted-companies", replies.restrictionsReply, Array.isArray(answer) ? answer : []);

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
  getStatuses: async (boardId: number) =>
    asStatusList(await checkedReply(anyReply, apiClient.get(`/connectwise/board-status-preferences/${boardId}`))),
  saveStatuses: (boardId: number, statuses: StatusPreference[]) =>
    data(apiClient.put(`/connectwise/board-status-preferences/${boardId}`, statuses)),
  getRestrictions: async () => asRestrictions(await checkedReply(anyReply, apiClient.get("/connectwise/restricted-companies"))),
  addRestriction: (body: NewRestriction) => data(apiClient.post<unknown>("/connectwise/restricted-companies", body)),
  removeRestriction: async (id: number) => {
    await apiClient.delete(`/connectwise/restricted-companies/${id}`);
  },
  searchCompanies: (search: string) => checkedReply(replies.companySearchReply, apiClient.get("/companies", { params: { search } })),
};
