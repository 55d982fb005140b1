import { useMemo } from "react";
import { useSessionSelector } from "./sessionStore";

/**
 * Permission tests on the known user (the stored copy counts while the session restores).
 * Without a user every test answers false: nothing is granted to nobody.
 */
export function usePermissions() {
  const isAuthenticated = useSessionSelector((auth) => auth.isAuthenticated);
  const user = useSessionSelector((auth) => auth.user);
  return useMemo(() => {
    const own = user?.permissions ?? null;
    const hasPermission = (permission: string) => own?.includes(permission) ?? false;
    return {
      isAuthenticated,
      userExists: user !== null,
      hasPermission,
      hasAllPermissions: (permissions: string[]) => own !== null && permissions.every(hasPermission),
      hasAnyPermission: (permissions: string[]) => permissions.some(hasPermission),
    };
  }, [isAuthenticated, user]);
}
