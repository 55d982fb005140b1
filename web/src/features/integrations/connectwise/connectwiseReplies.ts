import { z } from "zod";
import { anyReply, count, flag, id, optionalFlag, optionalNumber, optionalText, record, text } from "@/lib/api/replyShapes";
import type { BoardPreferences, CompanyRestriction, PsaBoard, PsaPriority, StatusPreference } from "./boardPreferenceTypes";
import type { ConnectionSettings, CustomSyncJob, SyncRun, SyncRunDetail, SyncSchedule, SyncSettings } from "./connectwiseTypes";

const FREQUENCIES = ["every_2_hours", "every_6_hours", "daily", "weekly", "monthly"] as const;
const WEEKDAYS = ["sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday"] as const;

const schedule: z.ZodType<SyncSchedule> = record({
  frequency: z.enum(FREQUENCIES),
  time: text,
  timezone: text,
  day_of_week: z.enum(WEEKDAYS).nullish().catch(undefined),
  day_of_month: optionalNumber,
});
// A schedule the app cannot read counts as none.
const maybeSchedule = schedule
  .nullish()
  .catch(null)
  .transform((value) => value ?? null);

export const connectionReply: z.ZodType<Partial<ConnectionSettings>> = record({
  site_url: optionalText,
  company_id: optionalText,
  public_key: optionalText,
  private_key: optionalText,
  api_member_name: optionalText,
});

export const syncSettingsReply: z.ZodType<SyncSettings> = record({
  full_sync_enabled: flag,
  full_sync_schedule: maybeSchedule,
  partial_sync_enabled: flag,
  partial_sync_schedule: maybeSchedule,
  is_syncing: optionalFlag,
  cw_callbacks_enabled: optionalFlag,
});

export const scheduledJobsReply = record({
  success: z.boolean(),
  jobs: z.array(record({ id: z.string(), next_run_time: optionalText })).optional(),
});

export const synchronizersReply = record({
  success: z.boolean(),
  synchronizers: z.array(record({ name: z.string(), label: text })).optional(),
});

const customJob: z.ZodType<CustomSyncJob> = record({
  id: optionalNumber,
  name: text,
  sync_type: z.enum(["partial", "full"]),
  synchronizers: z.array(z.string()).catch([]),
  enabled: flag,
  schedule,
  next_run_time: optionalText,
});

export const customJobsReply = record({ success: z.boolean(), jobs: z.array(customJob).optional() });

const syncRunShape = {
  sync_run_id: id,
  start_time: text,
  sync_type: text,
  job_name: optionalText,
  status: text,
  duration_seconds: z
    .number()
    .nullish()
    .transform((value) => value ?? null),
  job_count: count,
  failed_job_count: count,
};
const syncRun: z.ZodType<SyncRun> = record(syncRunShape);

export const historyReply = record({
  success: z.boolean(),
  items: z.array(syncRun).optional(),
  total: optionalNumber,
  page: optionalNumber,
  total_pages: optionalNumber,
  error: optionalText,
});

const runDetail: z.ZodType<SyncRunDetail> = record({
  ...syncRunShape,
  total_added: count,
  total_updated: count,
  total_deleted: count,
  total_skipped: count,
  jobs: z.array(
    record({
      id,
      entity_name: text,
      success: flag,
      added: count,
      updated: count,
      deleted: count,
      skipped: count,
      message: optionalText,
    }),
  ),
});

export const runReply = record({ success: z.boolean(), sync_run: runDetail.optional(), error: optionalText });

const named = record({ id: z.number(), name: text });
export const boardsReply: z.ZodType<PsaBoard[]> = z.array(named);
export const prioritiesReply: z.ZodType<PsaPriority[]> = z.array(named);

export const preferencesReply: z.ZodType<Partial<BoardPreferences> | null> = record({
  default_board: optionalNumber,
  visible_boards: z.array(z.number()).optional().catch(undefined),
  priority_map: z.record(z.string(), z.string()).optional().catch(undefined),
}).nullable();

export const companySearchReply = record({ items: z.array(named).optional() });

export const statusListReply: z.ZodType<StatusPreference[]> = z.array(
  record({
    status_id: z.number(),
    status_detail: record({ name: optionalText }).nullish().catch(undefined),
    display_name: text,
    user_selectable: flag,
  }),
);

export const restrictionsReply: z.ZodType<CompanyRestriction[]> = z.array(
  record({
    id: z.number(),
    company_name: text,
    restrict_registration: flag,
    restrict_login: flag,
    restrict_as_default: flag,
    notes: optionalText,
  }),
);

export { anyReply };
