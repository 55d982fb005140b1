import { customRoleName, isCustomRole } from "@/features/roles";

/** The role cell of the members list. */
export function memberRoleCell(role: string): string {
  if (isCustomRole(role)) return customRoleName(role);
  return role === "MEMBER_ADMIN" ? "Admin" : "Member";
}

const BADGES: Record<string, string> = { ADMIN: "Admin", MEMBER_ADMIN: "Member Admin", MEMBER: "Member" };

/** The role badge of a member's page. */
export function memberRoleBadge(role: string, customRole?: string | null): string {
  return customRole || BADGES[role] || role;
}
