export interface ConnectionSettings {
  site_url: string;
  company_id: string;
  public_key: string;
  private_key: string;
  api_member_name: string;
}

export type Frequency = "every_2_hours" | "every_6_hours" | "daily" | "weekly" | "monthly";
export type Weekday = "sunday" | "monday" | "tuesday" | "wednesday" | "thursday" | "friday" | "saturday";

export interface SyncSchedule {
  frequency: Frequency;
  time: string;
  timezone: string;
  day_of_week?: Weekday | null;
  day_of_month?: number | null;
}

export interface SyncSettings {
  full_sync_enabled: boolean;
  full_sync_schedule: SyncSchedule | null;
  partial_sync_enabled: boolean;
  partial_sync_schedule: SyncSchedule | null;
  is_syncing?: boolean;
  cw_callbacks_enabled?: boolean;
}

export interface ScheduledJob {
  id: string;
  next_run_time?: string | null;
}

export interface Synchronizer {
  name: string;
  label: string;
}

export type SyncType = "partial" | "full";

export interface CustomSyncJob {
  id?: number;
  name: string;
  sync_type: SyncType;
  synchronizers: string[];
  enabled: boolean;
  schedule: SyncSchedule;
  next_run_time?: string | null;
}

export interface SyncRun {
  sync_run_id: number | string;
  start_time: string;
  sync_type: string;
  job_name?: string | null;
  status: string;
  duration_seconds: number | null;
  job_count: number;
  failed_job_count: number;
}

export interface SyncRunJob {
  id: number | string;
  entity_name: string;
  success: boolean;
  added: number;
  updated: number;
  deleted: number;
  skipped: number;
  message?: string | null;
}

export interface SyncRunDetail extends SyncRun {
  total_added: number;
  total_updated: number;
  total_deleted: number;
  total_skipped: number;
  jobs: SyncRunJob[];
}

export interface SyncHistoryPage {
  success: boolean;
  items?: SyncRun[];
  total?: number;
  page?: number;
  total_pages?: number;
  error?: string;
}
