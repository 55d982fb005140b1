import { useEffect, useState, type ReactNode } from "react";
import { useNavigate } from "@tanstack/react-router";
import { usePermissions } from "@/lib/session/usePermissions";

interface PermissionRouteProps {
  permissions: string | string[];
  requireAll?: boolean;
  children: ReactNode;
  redirectTo?: string;
}

/** Shows its children only when the signed-in user holds the permission(s). */
export function PermissionRoute({ permissions, requireAll = false, children, redirectTo = "/unauthorized" }: PermissionRouteProps) {
  const { hasAllPermissions, hasAnyPermission } = usePermissions();
  const navigate = useNavigate();
  const [mounted, setMounted] = useState(false);
  const list = Array.isArray(permissions) ? permissions : [permissions];
  const allowed = requireAll ? hasAllPermissions(list) : hasAnyPermission(list);

  useEffect(() => setMounted(true), []);
  useEffect(() => {
    if (mounted && !allowed) void navigate({ to: redirectTo, replace: true });
  }, [mounted, allowed, navigate, redirectTo]);

  if (!mounted || !allowed) return <div className="flex h-full flex-col" />;
  return <div className="flex h-full flex-col">{children}</div>;
}
