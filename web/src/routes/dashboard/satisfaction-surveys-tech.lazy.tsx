import { createLazyRoute } from "@tanstack/react-router";
import { DashboardFrame } from "@/features/analytics/DashboardFrame";

export const Route = createLazyRoute("/dashboard/satisfaction-surveys-tech")({ component: SatisfactionSurveysTechPage });

function SatisfactionSurveysTechPage() {
  return <DashboardFrame uid="satisfaction-surveys-tech" title="Satisfaction Surveys (Tech)" />;
}
