import { z } from "zod/mini";
import { anyReply, count, flag, id, optionalFlag, optionalNumber, optionalText, record, text, type Reply } from "@/lib/api/replyShapes";
import type { BoardPreferences, CompanyRestriction, PsaBoard, PsaPriority, StatusPreference } from "./boardPreferenceTypes";
import type { ConnectionSettings, CustomSyncJob, SyncRun, SyncRunDetail, SyncSchedule, SyncSettings } from "./connectwiseTypes";

const FREQUENCIES = ["every_2_hours", "every_6_hours", "daily", "weekly", "monthly"] as const;
const WEEKDAYS = ["sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday"] as const;

const schedule: Reply<SyncSchedule> = record({
  frequency: z.enum(FREQUENCIES),
  time: text,
  timezone: text,
  day_of_week: z.catch(z.nullish(z.enum(WEEKDAYS)), undefined),
  day_of_month: optionalNumber,
});
// A schedule the app cannot read counts as none.
const maybeSchedule = z.pipe(
  z.catch(z.nullish(schedule), null),
  z.transform((value) => value ?? null),
);

export const connectionReply: Reply<Partial<ConnectionSettings>> = record({
  site_url: optionalText,
  company_id: optionalText,
  public_key: optionalText,
  private_key: optionalText,
  api_member_name: optionalText,
});

export const syncSettingsReply: Reply<SyncSettings> = record({
  full_sync_enabled: flag,
  full_sync_schedule: maybeSchedule,
  partial_sync_enabled: flag,
  partial_sync_schedule: maybeSchedule,
  is_syncing: optionalFlag,
  cw_callbacks_enabled: optionalFlag,
});

export const scheduledJobsReply = record({
  success: z.boolean(),
  jobs: z.optional(z.array(record({ id: z.string(), next_run_time: optionalText }))),
});

export const synchronizersReply = record({
  success: z.boolean(),
  synchronizers: z.optional(z.array(record({ name: z.string(), label: text }))),
});

const customJob: Reply<CustomSyncJob> = record({
  id: optionalNumber,
  name: text,
  sync_type: z.enum(["partial", "full"]),
  synchronizers: z.catch(z.array(z.string()), []),
  enabled: flag,
  schedule,
  next_run_time: optionalText,
});

export const customJobsReply = record({ success: z.boolean(), jobs: z.optional(z.array(customJob)) });

const syncRunShape = {
  sync_run_id: id,
  start_time: text,
  sync_type: text,
  job_name: optionalText,
  status: text,
  duration_seconds: z.pipe(
    z.nullish(z.number()),
    z.transform((value) => value ?? null),
  ),
  job_count: count,
  failed_job_count: count,
};
const syncRun: Reply<SyncRun> = record(syncRunShape);

export const historyReply = record({
  success: z.boolean(),
  items: z.optional(z.array(syncRun)),
  total: optionalNumber,
  page: optionalNumber,
  total_pages: optionalNumber,
  error: optionalText,
});

const runDetail: Reply<SyncRunDetail> = record({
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

export const runReply = record({ success: z.boolean(), sync_run: z.optional(runDetail), error: optionalText });

const named = record({ id: z.number(), name: text });
export const boardsReply: Reply<PsaBoard[]> = z.array(named);
export const prioritiesReply: Reply<PsaPriority[]> = z.array(named);

export const preferencesReply: Reply<Partial<BoardPreferences> | null> = z.nullable(
  record({
    default_board: optionalNumber,
    visible_boards: z.catch(z.optional(z.array(z.number())), undefined),
    priority_map: z.catch(z.optional(z.record(z.string(), z.string())), undefined),
  }),
);

export const companySearchReply = record({ items: z.optional(z.array(named)) });

export const statusListReply: Reply<StatusPreference[]> = z.array(
  record({
    status_id: z.number(),
    status_detail: z.catch(z.nullish(record({ name: optionalText })), undefined),
    display_name: text,
    user_selectable: flag,
  }),
);

export const restrictionsReply: Reply<CompanyRestriction[]> = z.array(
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
