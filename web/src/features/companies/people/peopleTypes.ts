export interface CompanyUser {
  id: number;
  uuid?: string | null;
  first_name?: string | null;
  last_name?: string | null;
  email?: string | null;
  username?: string | null;
  role?: string | null;
}

export interface CompanyDevice {
  id: number;
  computer_name: string;
  is_online: boolean;
  last_seen?: string | null;
  assigned_users?: CompanyUser[];
  operating_system?: string | null;
  network_address?: string | null;
}

export interface ActiveUser extends CompanyUser {
  assigned_devices?: CompanyDevice[];
}

export interface ActiveUsers {
  count?: number;
  users?: ActiveUser[];
  sources?: { billing_slots?: number; device_assignments?: number };
}

export interface LicenceSummary {
  in_use_slots?: number;
}
