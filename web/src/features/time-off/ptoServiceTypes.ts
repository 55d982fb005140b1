import type { SuccessMessage } from "@/lib/api/conventions";
import type { PtoRequest } from "./ptoTypes";

export interface PtoListQuery {
  page?: number;
  pageSize?: number;
  userUuid?: string;
  status?: string;
  type?: string;
  search?: string;
  sortBy?: string;
  sortOrder?: string;
  isBonus?: boolean;
  startAfter?: string;
  startBefore?: string;
}

export interface PtoRequestPage {
  requests: PtoRequest[];
  total: number;
  page: number;
  totalPages: number;
}

export interface ApproverData {
  isBackupApprover: boolean;
  approvableEmployeeIds: string[];
}

export type ServiceAnswer = SuccessMessage;

export interface HoursUsed {
  success: boolean;
  hours: number | null;
  has_used_bonus: boolean;
  message?: string;
}

export interface TimeEntryPreviewEntry {
  date: string;
  hours: number;
  editable: boolean;
}

export interface TimeEntryPreview {
  success: boolean;
  entries: TimeEntryPreviewEntry[];
  total_hours: number;
  pto_request?: { type: string; start_date_time: string; end_date_time: string };
  message?: string;
}

export interface TimeEntrySubmission {
  success: boolean;
  entries_created?: number;
  total_hours?: number;
  message?: string;
}

export interface SimpleMember {
  id: number | string;
  name: string;
  email: string;
}

export interface ReminderSchedule {
  frequency: "daily" | "weekly";
  time: string;
  day_of_week?: string;
}

export interface PtoSettings {
  approval_threshold: number;
  annual_hours_threshold: number;
  approval_max_depth: number;
  notification_emails: string[];
  backup_approvers: string[];
  reminder_enabled: boolean;
  reminder_schedule: ReminderSchedule;
  timezone_display?: string;
}

export interface EmployeeApprover {
  employee_id: number | string;
  employee_name: string;
  employee_email: string;
  approver_id: number | string | null;
  approver_name: string | null;
  approver_email: string | null;
}

export interface PendingApproval {
  id: number | string;
  employee_name: string;
  employee_email: string;
  type: string;
  start_date_time: string;
  end_date_time: string;
  total_days: number;
  consecutive_days: number;
  reason: string;
  created: string;
}

export interface EmployeeUsage {
  employee_id: number | string;
  employee_name: string;
  employee_email: string;
  hours_used: number;
  days_used: number;
}

export interface UsageAnswer {
  success: boolean;
  year: number;
  employees: EmployeeUsage[];
  message?: string;
}

export interface EmailActionPreview {
  action: string;
  actionable: boolean;
  status: string;
  employee_name: string;
  pto_type: string;
  start_date: string;
  end_date: string;
  total_days: number;
  reason?: string | null;
}
