import { createLazyRoute } from "@tanstack/react-router";
import { DashboardFrame } from "@/features/analytics/DashboardFrame";

export const Route = createLazyRoute("/dashboard/analytics-new")({ component: AnalyticsNewPage });

function AnalyticsNewPage() {
  return <DashboardFrame path="dashboard/new?orgId=1" title="New Dashboard" />;
}
