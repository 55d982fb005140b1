export { customRolesApi } from "./customRolesApi";
export { RoleChooser, type BuiltInRoleCard } from "./RoleChooser";
export { useRolePermissions } from "./useRolePermissions";
export { customRoleName, isCustomRole, permissionDisplayName, roleUpdateErrorText } from "./roleText";
export type { CustomRole, PermissionMap } from "./types";
export { useCustomRoles } from "./useCustomRoles";
export { roleColumn } from "./roleColumn";
