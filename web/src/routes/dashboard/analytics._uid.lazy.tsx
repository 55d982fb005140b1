import { createLazyRoute } from "@tanstack/react-router";
import { DashboardFrame } from "@/features/analytics/DashboardFrame";

export const Route = createLazyRoute("/dashboard/analytics/$uid")({ component: AnalyticsDashboardPage });

function AnalyticsDashboardPage() {
  const { uid } = Route.useParams() as { uid: string };
  return <DashboardFrame key={uid} uid={uid} title={uid} />;
}
