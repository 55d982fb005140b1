import { useEffect, useState } from "react";
import { customRolesApi } from "./customRolesApi";
import type { CustomRole } from "./types";

/** Custom roles of a type, loaded when `enabled` (and again when `reloadKey` changes); failures are only logged. */
export function useCustomRoles(roleType: "CLIENT" | "MEMBER", enabled: boolean, reloadKey: unknown = 0) {
  const [roles, setRoles] = useState<CustomRole[]>([]);
  const [loaded, setLoaded] = useState(false);
  useEffect(() => {
    if (!enabled) return;
    let live = true;
    customRolesApi
      .list(roleType)
      .then((items) => live && setRoles(items))
      .catch((error) => console.error("Error fetching custom roles:", error))
      .finally(() => live && setLoaded(true));
    return () => {
      live = false;
    };
  }, [roleType, enabled, reloadKey]);
  return { roles, loaded };
}
