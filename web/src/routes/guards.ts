import { notFound, redirect, type ParsedLocation } from "@tanstack/react-router";
import { ADMIN_ROLES, hasRole, STAFF_ROLES, type User } from "@/lib/session/types";
import { storageKeys } from "@/lib/storageKeys";
import type { RouterContext } from "./routerContext";

export interface GuardArgs {
  context: RouterContext;
  location: ParsedLocation;
}

/** The stored copy decides first, so a reload decides before the session is restored. */
export function knownUser(context: RouterContext): User | null {
  const text = localStorage.getItem(storageKeys.user);
  if (text !== null) {
    try {
      const parsed = JSON.parse(text) as User | null;
      if (parsed && typeof parsed === "object") return parsed;
    } catch (error) {
      console.error("Error parsing user from localStorage:", error);
    }
  }
  return context.auth?.user ?? null;
}

export const publicRoute = () => ({ isPublic: true });

export function signedIn({ context, location }: GuardArgs): void {
  const user = knownUser(context);
  if (!user && !context.auth?.isAuthenticated) throw redirect({ to: "/login", search: { redirect: location.href } });
  if (user?.role === "GUEST" && !location.pathname.startsWith("/dashboard/guest")) throw redirect({ to: "/dashboard/guest" });
  if (user && location.pathname.replace(/\/$/, "") === "/dashboard") {
    throw redirect({ to: user.role === "GUEST" ? "/dashboard/guest" : "/dashboard/support" });
  }
}

export function staffPages({ context }: GuardArgs): void {
  const role = knownUser(context)?.role;
  if (role === "GUEST") throw redirect({ to: "/dashboard/guest" });
  if (role === "CLIENT" || role === "CLIENT_ADMIN") throw redirect({ to: "/dashboard/support" });
}

export function notGuest({ context }: GuardArgs): void {
  if (knownUser(context)?.role === "GUEST") throw redirect({ to: "/dashboard/guest" });
}

export const requirePermission =
  (permission: string) =>
  ({ context }: GuardArgs): void => {
    if (!knownUser(context)?.permissions?.includes(permission)) throw redirect({ to: "/unauthorized" });
  };

export const requireRoles =
  (roles: readonly string[], elsewhere = "/unauthorized") =>
  ({ context }: GuardArgs): void => {
    if (!hasRole(knownUser(context)?.role, roles)) throw redirect({ to: elsewhere });
  };

export const staffRoles = requireRoles(STAFF_ROLES);
export const adminRoles = requireRoles(ADMIN_ROLES);

/** Sends the exact layout path (with or without a final "/") on to its first page. */
export const layoutIndex =
  (layoutPath: string, target: string, replace = false) =>
  ({ location }: GuardArgs): void => {
    if (location.pathname.replace(/\/$/, "") === layoutPath) throw redirect({ to: target, replace });
  };

export function techSurvey({ context, location }: GuardArgs): void {
  const user = knownUser(context);
  if (!user && !context.auth?.isAuthenticated) throw redirect({ to: "/login", search: { redirect: location.href } });
  if (!hasRole(user?.role, STAFF_ROLES)) throw notFound();
}

/** Runs guards in order; the first redirect wins. */
export const all =
  (...guards: ((args: GuardArgs) => void)[]) =>
  (args: GuardArgs): void => {
    for (const guard of guards) guard(args);
  };
