import { useEffect, useState } from "react";
import { useAppSelector } from "@/lib/store";
import { hasRole, STAFF_ROLES } from "@/lib/session/types";
import { assistantApi } from "./assistantApi";

/** Whether the signed-in user may use the assistant: staff only, and as the back end says; an error counts as no. */
export function useAiAccess(): boolean {
  const role = useAppSelector((state) => state.auth.user?.role);
  const uuid = useAppSelector((state) => state.auth.user?.uuid);
  const staff = hasRole(role, STAFF_ROLES);
  const [access, setAccess] = useState(false);
  useEffect(() => {
    if (!staff) return;
    let current = true;
    assistantApi
      .accessCheck(String(uuid ?? ""))
      .then((data) => current && setAccess(Boolean(data.has_access)))
      .catch(() => current && setAccess(false));
    return () => {
      current = false;
    };
  }, [staff, uuid]);
  return staff && access;
}
