import { createLazyRoute, Outlet } from "@tanstack/react-router";

export const Route = createLazyRoute("/dashboard/admin/pto")({ component: Outlet });
