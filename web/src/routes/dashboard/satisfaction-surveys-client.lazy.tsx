import { createLazyRoute } from "@tanstack/react-router";
import { DashboardFrame } from "@/features/analytics/DashboardFrame";

export const Route = createLazyRoute("/dashboard/satisfaction-surveys-client")({ component: SatisfactionSurveysClientPage });

function SatisfactionSurveysClientPage() {
  return <DashboardFrame uid="satisfaction-surveys-client" title="Satisfaction Surveys (Client)" />;
}
