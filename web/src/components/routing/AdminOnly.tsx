import { useEffect, type ReactNode } from "react";
import { useNavigate } from "@tanstack/react-router";
import { useAppSelector } from "@/app/hooks";
import { ADMIN_ROLES, hasRole } from "@/features/auth/types";

/** For pages that check the administrator roles themselves. */
export function AdminOnly({ children }: { children: ReactNode }) {
  const role = useAppSelector((state) => state.auth.user?.role);
  const navigate = useNavigate();
  const allowed = hasRole(role, ADMIN_ROLES);
  useEffect(() => {
    if (!allowed) void navigate({ to: "/unauthorized", replace: true });
  }, [allowed, navigate]);
  return allowed ? <>{children}</> : <div className="flex h-full flex-col" />;
}
