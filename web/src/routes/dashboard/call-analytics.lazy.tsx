import { createLazyRoute } from "@tanstack/react-router";
import { DashboardFrame } from "@/features/analytics/DashboardFrame";

export const Route = createLazyRoute("/dashboard/call-analytics")({ component: CallAnalyticsPage });

function CallAnalyticsPage() {
  return <DashboardFrame uid="call-analytics" title="Call Analytics" />;
}
