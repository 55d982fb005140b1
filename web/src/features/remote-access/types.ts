export interface UserSummary {
  id: number;
  first_name: string;
  last_name: string;
  username: string;
}

export interface Computer {
  id: number;
  session_id: string;
  computer_name: string;
  is_online: boolean;
  processor: string;
  total_memory_mb: number;
  operating_system: string;
  logged_on_user?: string;
  assigned_users: UserSummary[];
}

export interface ComputerPage {
  items: Computer[];
  page: number;
  total: number;
  total_pages: number;
}

export type RemoteUser = UserSummary;

export interface SeatSlot {
  id: number;
  slot_number: number;
  is_available: boolean;
  current_user_id: number | null;
  created_at: string;
  last_freed_at: string | null;
  first_assigned_to_name?: string;
}

export interface BillingSummary {
  total_slots?: number;
  available_slots?: number;
  in_use_slots?: number;
  slots?: SeatSlot[];
  _lastRefreshed?: number;
}

export interface LicenseRecord {
  user_id: number;
  status: "active";
  start_date: string;
  end_date: string;
  revoked_at: null;
  assigned_devices_count: number;
}

export interface AssignedComputer {
  id: number;
  computer_name: string;
  is_online: boolean;
  operating_system: string;
  network_address: string;
  status?: string;
}

/** Assigned computers keyed by user id. */
export type UserAssignments = Record<string, AssignedComputer[]>;

export interface RevokedAssignment {
  id: number;
  user_id: number;
  computer_id: number;
  revoked_at?: string | null;
}

export interface ReleasedLicense {
  user_id: number;
  computer_id: number;
  removed_at: string;
  expires_at: string;
}

export type SortOrder = "asc" | "desc";

export interface ComputerQuery {
  search: string;
  page: number;
  pageSize: number;
  sortBy: string | null;
  sortOrder: SortOrder;
}

export type LicenseStatus = "active" | "released" | "none";
