export type Role = "ADMIN" | "MEMBER_ADMIN" | "MEMBER" | "CLIENT_ADMIN" | "CLIENT" | "GUEST" | `CUSTOM_${string}`;

export interface User {
  id: number;
  uuid?: string;
  email: string;
  role: Role | string;
  permissions: string[];
  first_name?: string | null;
  last_name?: string | null;
  phone_number?: string | null;
  picture?: string | null;
  company_name?: string | null;
  [field: string]: unknown;
}

export interface Company {
  id: number;
  name: string;
  is_primary?: boolean;
  [field: string]: unknown;
}

export interface ChatQueueEntry {
  queue_id: number;
  is_signed_in: boolean;
  [field: string]: unknown;
}

export type AuthType = "jwt" | "session";

/** GET /me */
export interface MeResponse {
  user: User;
  companies: Company[];
  remote_access?: boolean;
  is_office_open?: boolean;
  is_online_chat_agent?: boolean;
}

/** Sign-in and token answers. */
export interface AuthResponse {
  access?: string;
  refresh?: string;
  user?: User;
  companies?: Company[];
}

export const STAFF_ROLES = ["ADMIN", "MEMBER_ADMIN", "MEMBER"] as const;
export const ADMIN_ROLES = ["ADMIN", "MEMBER_ADMIN"] as const;

export const hasRole = (role: string | undefined, roles: readonly string[]) => role !== undefined && roles.includes(role);
