import { toast } from "sonner";
import { customRolesApi, isCustomRole, type CustomRole } from "@/features/roles";
import { memberApi } from "./memberApi";
import type { MemberDetails } from "./types";

export const currentMemberRole = (member: MemberDetails) => (member.custom_role ? `CUSTOM_${member.custom_role}` : member.role);

/** Changes a member's role; a built-in role never touches the member's names. */
export async function saveMemberRole(member: MemberDetails, chosen: string, roles: CustomRole[]): Promise<string | null> {
  const findRole = (role: string) => roles.find((candidate) => `CUSTOM_${candidate.name}` === role);
  if (isCustomRole(chosen)) {
    const role = findRole(chosen);
    if (!role) return "Invalid custom role selected";
    await customRolesApi.assignToUser(member.uuid, role.id);
    toast.success("Custom role assigned successfully");
    return null;
  }
  const current = findRole(currentMemberRole(member));
  if (current) {
    await customRolesApi.removeFromUser(member.uuid, current.id).catch((error) => console.error("Error removing custom role:", error));
  }
  await memberApi.changeRole(member.uuid, chosen, member.email);
  toast.success("User role updated successfully");
  return null;
}
