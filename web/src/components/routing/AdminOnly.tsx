import { useEffect, type ReactNode } from "react";
import { useNavigate } from "@tanstack/react-router";
import { useSessionSelector } from "@/lib/session/sessionStore";
import { ADMIN_ROLES, hasRole } from "@/lib/session/types";

/** For pages that check the administrator roles themselves. */
export function AdminOnly({ children }: { children: ReactNode }) {
  const role = useSessionSelector((auth) => auth.user?.role);
  const navigate = useNavigate();
  const allowed = hasRole(role, ADMIN_ROLES);
  useEffect(() => {
    if (!allowed) void navigate({ to: "/unauthorized", replace: true });
  }, [allowed, navigate]);
  return allowed ? <>{children}</> : <div className="flex h-full flex-col" />;
}
