import { useCallback } from "react";
import { useLoaded } from "@/lib/useLoaded";
import { customRolesApi } from "./customRolesApi";
import type { PermissionMap } from "./types";

const NONE: PermissionMap = {};

/** The permission map of a role ("CUSTOM_..." for custom roles); null role loads nothing. */
export function useRolePermissions(role: string | null) {
  const load = useCallback(
    () =>
      customRolesApi.permissionsOfRole(role!).catch((error: unknown) => {
        console.error("Error fetching role permissions:", error);
        return NONE;
      }),
    [role],
  );
  const { value, loading } = useLoaded(role ? load : null, NONE);
  return { permissions: value, loading };
}
