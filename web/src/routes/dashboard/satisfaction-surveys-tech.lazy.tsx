import { createLazyRoute } from "@tanstack/react-router";
import { FeaturePlaceholder } from "@/components/layout/FeaturePlaceholder";

export const Route = createLazyRoute("/dashboard/satisfaction-surveys-tech")({ component: TechnicianSurveysPage });

function TechnicianSurveysPage() {
  return <FeaturePlaceholder title="Technician Surveys" />;
}
