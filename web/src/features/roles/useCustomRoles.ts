import { useCallback, useState } from "react";
import { useLoaded } from "@/lib/useLoaded";
import { customRolesApi } from "./customRolesApi";
import type { CustomRole, RoleType } from "./types";

const NONE: CustomRole[] = [];

/** Custom roles of a type, loaded when `enabled` (and again when `reloadKey` changes); failures are only logged. */
export function useCustomRoles(roleType: RoleType, enabled: boolean, reloadKey: unknown = 0) {
  const [loaded, setLoaded] = useState(false);
  const load = useCallback(
    () =>
      customRolesApi
        .list(roleType)
        .catch((error: unknown) => {
          console.error("Error fetching custom roles:", error);
          return NONE;
        })
        .finally(() => setLoaded(true)),
    [roleType],
  );
  const { value } = useLoaded(enabled ? load : null, NONE, reloadKey);
  return { roles: value, loaded };
}
