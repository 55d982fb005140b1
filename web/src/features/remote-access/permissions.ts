export const REMOTE_MANAGE_PERMISSION = "support_remote_access_manage";
export const NO_MANAGE_PERMISSION_TEXT = "You don't have permission to manage users";
