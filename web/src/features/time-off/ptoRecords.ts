import { statusOf, type PtoRequest, type PtoRequestDetails } from "./ptoTypes";

/** A request as the back end answers it. */
export interface PtoRequestRecord {
  id: number | string;
  user_name?: string | null;
  user_uuid?: string | null;
  status?: string | null;
  start_date_time: string;
  end_date_time: string;
  type?: string | null;
  is_bonus?: boolean | null;
  reason?: string | null;
  rejection_reason?: string | null;
  approved_by_name?: string | null;
  metadata?: Record<string, unknown> | null;
  created?: string | null;
  modified?: string | null;
  has_connectwise_schedule_entry?: boolean;
  has_time_entries?: boolean;
  time_entry_count?: number;
  can_approve?: boolean;
}

const dateOrNull = (text: string | null | undefined) => (text ? new Date(text) : null);

export function toPtoRequest(record: PtoRequestRecord): PtoRequest {
  return {
    id: String(record.id),
    userName: record.user_name ?? "",
    userUuid: record.user_uuid ?? "",
    status: statusOf(record.status),
    startDateTime: new Date(record.start_date_time),
    endDateTime: new Date(record.end_date_time),
    type: record.type ?? "",
    isBonus: Boolean(record.is_bonus),
    reason: record.reason ?? "",
    rejectionReason: record.rejection_reason ?? null,
    approvedByName: record.approved_by_name ?? null,
    metadata: record.metadata ?? null,
    created: dateOrNull(record.created),
    modified: dateOrNull(record.modified),
  };
}

export function toPtoRequestDetails(record: PtoRequestRecord): PtoRequestDetails {
  return {
    ...toPtoRequest(record),
    hasScheduleEntry: Boolean(record.has_connectwise_schedule_entry),
    hasTimeEntries: Boolean(record.has_time_entries),
    timeEntryCount: record.time_entry_count ?? 0,
    canApprove: Boolean(record.can_approve),
  };
}
