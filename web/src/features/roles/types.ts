export type RoleType = "CLIENT" | "MEMBER";

export interface CustomRole {
  id: number;
  name: string;
  description?: string | null;
  created_at?: string;
  role_type?: RoleType;
}

export interface PermissionEntry {
  name?: string;
  enabled: boolean;
}

export type PermissionMap = Record<string, PermissionEntry>;

export interface RoleFields {
  name: string;
  description: string;
}
