import { useEffect, useState } from "react";
import { customRolesApi } from "./customRolesApi";
import type { PermissionMap } from "./types";

/** The permission map of a role ("CUSTOM_..." for custom roles); null role loads nothing. */
export function useRolePermissions(role: string | null) {
  const [permissions, setPermissions] = useState<PermissionMap>({});
  const [loading, setLoading] = useState(false);
  useEffect(() => {
    if (!role) return;
    let live = true;
    setLoading(true);
    customRolesApi
      .permissionsOfRole(role)
      .then((map) => live && setPermissions(map))
      .catch((error) => {
        console.error("Error fetching role permissions:", error);
        if (live) setPermissions({});
      })
      .finally(() => live && setLoading(false));
    return () => {
      live = false;
    };
  }, [role]);
  return { permissions, loading };
}
