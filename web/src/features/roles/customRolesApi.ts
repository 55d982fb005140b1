import apiClient from "@/lib/api/apiClient";
import type { CustomRole, PermissionMap, RoleFields, RoleType } from "./types";

/** Custom roles, their permission maps and who holds them. */
export const customRolesApi = {
  list: async (roleType: RoleType) =>
    (await apiClient.get<{ items: CustomRole[] }>("/custom-roles", { params: { role_type: roleType } })).data.items ?? [],
  create: async (fields: RoleFields, roleType: RoleType) => {
    await apiClient.post("/custom-roles", { ...fields, role_type: roleType });
  },
  update: async (id: number, fields: RoleFields, roleType: RoleType) => {
    await apiClient.patch(`/custom-roles/${id}`, { ...fields, role_type: roleType });
  },
  remove: async (id: number) => {
    await apiClient.delete(`/custom-roles/${id}`);
  },
  permissions: async (id: number) =>
    (await apiClient.get<{ permissions: PermissionMap }>(`/custom-roles/${id}/permissions`)).data.permissions,
  defaultPermissions: async (roleType: RoleType) =>
    (await apiClient.get<{ permissions: PermissionMap }>(`/custom-roles/default-permissions/${roleType}`)).data.permissions,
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
    (await apiClient.get<{ permissions: PermissionMap }>(`/permissions/by-user-type/${role}`)).data.permissions ?? {},
};
