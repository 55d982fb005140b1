import { z } from "zod/mini";
import {
  count,
  dateText,
  flag,
  id,
  optionalFlag,
  optionalNumber,
  optionalText,
  pagedListOf,
  record,
  successMessage,
  text,
  type Reply,
} from "@/lib/api/replyShapes";
import type { PtoRequestRecord } from "./ptoRecords";
import type {
  EmailActionPreview,
  EmployeeApprover,
  HoursUsed,
  PendingApproval,
  PtoSettings,
  SimpleMember,
  TimeEntryPreview,
  TimeEntrySubmission,
  UsageAnswer,
} from "./ptoServiceTypes";

export const ptoRequestRecord: Reply<PtoRequestRecord> = record({
  id,
  user_name: optionalText,
  user_uuid: optionalText,
  status: optionalText,
  start_date_time: dateText,
  end_date_time: dateText,
  type: optionalText,
  is_bonus: z.nullish(z.boolean()),
  reason: optionalText,
  rejection_reason: optionalText,
  approved_by_name: optionalText,
  metadata: z.nullish(z.record(z.string(), z.unknown())),
  created: optionalText,
  modified: optionalText,
  has_connectwise_schedule_entry: optionalFlag,
  has_time_entries: optionalFlag,
  time_entry_count: optionalNumber,
  can_approve: optionalFlag,
});

export const ptoRequestPageReply = pagedListOf(ptoRequestRecord);
export const ptoRequestListReply = z.array(ptoRequestRecord);

export const approvableEmployeesReply = record({
  is_backup_approver: flag,
  approvable_employee_ids: z.pipe(
    z.nullish(z.array(id)),
    z.transform((value) => value ?? []),
  ),
});

export { successMessage as serviceAnswerReply };

export const hoursUsedReply: Reply<HoursUsed> = record({
  success: z.boolean(),
  hours: z.pipe(
    z.nullish(z.number()),
    z.transform((value) => value ?? null),
  ),
  has_used_bonus: flag,
  message: optionalText,
});

export const timeEntryPreviewReply: Reply<TimeEntryPreview> = record({
  success: z.boolean(),
  entries: z.pipe(
    z.nullish(z.array(record({ date: z.string(), hours: count, editable: flag }))),
    z.transform((value) => value ?? []),
  ),
  total_hours: count,
  pto_request: z.optional(record({ type: text, start_date_time: dateText, end_date_time: dateText })),
  message: optionalText,
});

export const timeEntrySubmissionReply: Reply<TimeEntrySubmission> = record({
  success: z.boolean(),
  entries_created: optionalNumber,
  total_hours: optionalNumber,
  message: optionalText,
});

export const simpleMembersReply: Reply<SimpleMember[]> = z.array(record({ id, name: text, email: text }));

const ptoSettings: Reply<PtoSettings> = record({
  approval_threshold: z.number(),
  annual_hours_threshold: z.number(),
  approval_max_depth: z.number(),
  notification_emails: z.pipe(
    z.nullish(z.array(z.string())),
    z.transform((value) => value ?? []),
  ),
  backup_approvers: z.pipe(
    z.nullish(z.array(z.string())),
    z.transform((value) => value ?? []),
  ),
  reminder_enabled: flag,
  reminder_schedule: record({
    frequency: z.catch(z.enum(["daily", "weekly"]), "daily"),
    time: z.catch(z.string(), "08:00"),
    day_of_week: optionalText,
  }),
  timezone_display: optionalText,
});

export const ptoSettingsReply = record({ success: z.boolean(), settings: z.optional(ptoSettings), message: optionalText });

const employeeApprover: Reply<EmployeeApprover> = record({
  employee_id: id,
  employee_name: text,
  employee_email: text,
  approver_id: z.pipe(
    z.nullish(id),
    z.transform((value) => value ?? null),
  ),
  approver_name: z.pipe(
    z.nullish(z.string()),
    z.transform((value) => value ?? null),
  ),
  approver_email: z.pipe(
    z.nullish(z.string()),
    z.transform((value) => value ?? null),
  ),
});

export const employeeApproversReply = record({
  success: z.boolean(),
  employees: z.pipe(
    z.nullish(z.array(employeeApprover)),
    z.transform((value) => value ?? []),
  ),
  message: optionalText,
});

const pendingApproval: Reply<PendingApproval> = record({
  id,
  employee_name: text,
  employee_email: text,
  type: text,
  start_date_time: dateText,
  end_date_time: dateText,
  total_days: count,
  consecutive_days: count,
  reason: text,
  created: text,
});

export const pendingApprovalsReply = record({
  success: z.boolean(),
  requests: z.pipe(
    z.nullish(z.array(pendingApproval)),
    z.transform((value) => value ?? []),
  ),
  message: optionalText,
});

export const usageReply: Reply<Omit<UsageAnswer, "year"> & { year?: number }> = record({
  success: z.boolean(),
  year: z.pipe(
    z.nullish(z.number()),
    z.transform((value) => value ?? undefined),
  ),
  employees: z.pipe(
    z.nullish(z.array(record({ employee_id: id, employee_name: text, employee_email: text, hours_used: count, days_used: count }))),
    z.transform((value) => value ?? []),
  ),
  message: optionalText,
});

export const emailActionPreviewReply: Reply<EmailActionPreview> = record({
  action: text,
  actionable: flag,
  status: text,
  employee_name: text,
  pto_type: text,
  start_date: text,
  end_date: text,
  total_days: count,
  reason: optionalText,
});

export const emailActionReply = record({ success: z.boolean() });

export const ptoTypesReply = record({ types: z.array(record({ value: z.string(), label: text })) });

export const ptoSummaryReply = z.record(z.string(), z.unknown());

export const approverAssignmentsReply = record({ assignments: z.array(z.unknown()) });
