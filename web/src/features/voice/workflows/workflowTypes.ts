// Records the voice back end answers with; only the fields the screens read are typed.

export interface WorkflowRecord {
  id: number | string;
  name: string;
  is_default?: boolean;
  auto_sync_holidays?: boolean;
  definition?: unknown;
  [field: string]: unknown;
}

export interface WorkflowV2Record {
  id: number | string;
  name: string;
  description?: string | null;
  version?: string | number | null;
  definition?: unknown;
  auto_sync_holidays?: boolean;
  [field: string]: unknown;
}

export interface HolidayNodesAnswer {
  success: boolean;
  data?: { has_holiday_conditions?: boolean };
}
