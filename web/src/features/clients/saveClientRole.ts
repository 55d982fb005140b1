import { toast } from "sonner";
import { customRolesApi, isCustomRole, type CustomRole } from "@/features/roles";
import { clientApi } from "./clientApi";

/** Gives a client a built-in or custom role; answers a refusal text or null when saved. */
export async function saveClientRole(uuid: string, chosen: string, roles: CustomRole[]): Promise<string | null> {
  if (isCustomRole(chosen)) {
    const role = roles.find((candidate) => `CUSTOM_${candidate.name}` === chosen);
    if (!role) return "Invalid custom role selected";
    await customRolesApi.assignToUser(uuid, role.id);
    toast.success("Custom role assigned successfully");
    return null;
  }
  await clientApi.changeRole(uuid, chosen);
  toast.success("User role updated successfully");
  return null;
}
