import { z } from "zod";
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

export const ptoRequestRecord: z.ZodType<PtoRequestRecord> = record({
  id,
  user_name: optionalText,
  user_uuid: optionalText,
  status: optionalText,
  start_date_time: dateText,
  end_date_time: dateText,
  type: optionalText,
  is_bonus: z.boolean().nullish(),
  reason: optionalText,
  rejection_reason: optionalText,
  approved_by_name: optionalText,
  metadata: z.record(z.string(), z.unknown()).nullish(),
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
  approvable_employee_ids: z
    .array(id)
    .nullish()
    .transform((value) => value ?? []),
});

export { successMessage as serviceAnswerReply };

export const hoursUsedReply: z.ZodType<HoursUsed> = record({
  success: z.boolean(),
  hours: z
    .number()
    .nullish()
    .transform((value) => value ?? null),
  has_used_bonus: flag,
  message: optionalText,
});

export const timeEntryPreviewReply: z.ZodType<TimeEntryPreview> = record({
  success: z.boolean(),
  entries: z
    .array(record({ date: z.string(), hours: count, editable: flag }))
    .nullish()
    .transform((value) => value ?? []),
  total_hours: count,
  pto_request: record({ type: text, start_date_time: dateText, end_date_time: dateText }).optional(),
  message: optionalText,
});

export const timeEntrySubmissionReply: z.ZodType<TimeEntrySubmission> = record({
  success: z.boolean(),
  entries_created: optionalNumber,
  total_hours: optionalNumber,
  message: optionalText,
});

export const simpleMembersReply: z.ZodType<SimpleMember[]> = z.array(record({ id, name: text, email: text }));

const ptoSettings: z.ZodType<PtoSettings> = record({
  approval_threshold: z.number(),
  annual_hours_threshold: z.number(),
  approval_max_depth: z.number(),
  notification_emails: z
    .array(z.string())
    .nullish()
    .transform((value) => value ?? []),
  backup_approvers: z
    .array(z.string())
    .nullish()
    .transform((value) => value ?? []),
  reminder_enabled: flag,
  reminder_schedule: record({
    frequency: z.enum(["daily", "weekly"]).catch("daily"),
    time: z.string().catch("08:00"),
    day_of_week: optionalText,
  }),
  timezone_display: optionalText,
});

export const ptoSettingsReply = record({ success: z.boolean(), settings: ptoSettings.optional(), message: optionalText });

const employeeApprover: z.ZodType<EmployeeApprover> = record({
  employee_id: id,
  employee_name: text,
  employee_email: text,
  approver_id: id.nullish().transform((value) => value ?? null),
  approver_name: z
    .string()
    .nullish()
    .transform((value) => value ?? null),
  approver_email: z
    .string()
    .nullish()
    .transform((value) => value ?? null),
});

export const employeeApproversReply = record({
  success: z.boolean(),
  employees: z
    .array(employeeApprover)
    .nullish()
    .transform((value) => value ?? []),
  message: optionalText,
});

const pendingApproval: z.ZodType<PendingApproval> = record({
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
  requests: z
    .array(pendingApproval)
    .nullish()
    .transform((value) => value ?? []),
  message: optionalText,
});

export const usageReply: z.ZodType<Omit<UsageAnswer, "year"> & { year?: number }> = record({
  success: z.boolean(),
  year: z
    .number()
    .nullish()
    .transform((value) => value ?? undefined),
  employees: z
    .array(record({ employee_id: id, employee_name: text, employee_email: text, hours_used: count, days_used: count }))
    .nullish()
    .transform((value) => value ?? []),
  message: optionalText,
});

export const emailActionPreviewReply: z.ZodType<EmailActionPreview> = record({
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
