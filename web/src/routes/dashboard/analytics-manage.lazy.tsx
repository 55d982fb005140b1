import { createLazyRoute } from "@tanstack/react-router";
import { ManageDashboardsPage } from "@/features/analytics/ManageDashboardsPage";

export const Route = createLazyRoute("/dashboard/analytics-manage")({ component: ManageDashboardsPage });
