import { createLazyRoute } from "@tanstack/react-router";
import { DashboardFrame } from "@/features/analytics/DashboardFrame";

export const Route = createLazyRoute("/dashboard/user-analytics")({ component: UserAnalyticsPage });

function UserAnalyticsPage() {
  return <DashboardFrame uid="user-analytics" title="User Analytics" />;
}
