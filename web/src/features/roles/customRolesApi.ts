import apiClient from "@/lib/api/apiClient";
import { checkedReply } from "@/lib/api/checkReply";
import { optionalPermissionsReply, permissionsReply, rolesReply } from "./roleReplies";
import type { RoleFields, RoleType } from "./types";

/** Custom roles, their permission maps and who holds them. */
export const customRolesApi = {
  list: async (roleType: RoleType) =>
    (await checkedReply(rolesReply, apiClient.get("/custom-roles", { params: { role_type: roleType } }))).items,
  create: async (fields: RoleFields, roleType: RoleType) => {
    await apiClient.post("/custom-roles", { ...fields, role_type: roleType });
  },
  update: async (id: number, fields: RoleFields, roleType: RoleType) => {
    await apiClient.patch(`/custom-roles/${id}`, { ...fields, role_type: roleType });
  },
  remove: async (id: number) => {
    await apiClient.delete(`/custom-roles/${id}`);
  },
  permissions: async (id: number) => (await checkedReply(permissionsReply, apiClient.get(`/custom-roles/${id}/permissions`))).permissions,
  defaultPermissions: async (roleType: RoleType) =>
    (await checkedReply(permissionsReply, apiClient.get(`/custom-roles/default-permissions/${roleType}`))).permissions,
  savePermissions: async (id: number, enabled: Record<string, boolean>) => {
    await apiClient.patch(`/custom-roles/${id}/permissions`, { permissions: enabled });
  },
  assignToUser: async (uuid: string, customRoleId: number) => {
    await apiClient.post(`/custom-roles/users/${uuid}/assignments`, { custom_role_id: customRoleId });
  },
  removeFromUser: async (uuid: string, customRoleId: number) => {
    await apiClient.delete(`/custom-roles/users/${uuid}/assignments/${customRoleId}`);
  },
  permissionsOfRole: async (role: string) =>
    (await checkedReply(optionalPermissionsReply, apiClient.get(`/permissions/by-user-type/${role}`))).permissions,
};
