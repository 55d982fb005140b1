import { createLazyRoute, Outlet } from "@tanstack/react-router";

// Integration pages read `isNarrow` (under 650 px) and the available width through useIsNarrow/useAvailableWidth.
export const Route = createLazyRoute("/dashboard/admin/integrations")({ component: Outlet });
