import { createLazyRoute } from "@tanstack/react-router";
import { DashboardFrame } from "@/features/analytics/DashboardFrame";

export const Route = createLazyRoute("/dashboard/analytics-explore")({ component: AnalyticsExplorePage });

function AnalyticsExplorePage() {
  return <DashboardFrame path="explore" title="Explore Analytics" />;
}
