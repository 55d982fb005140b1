import { createLazyRoute } from "@tanstack/react-router";
import { FeaturePlaceholder } from "@/components/layout/FeaturePlaceholder";

export const Route = createLazyRoute("/tech-survey/$surveySlug")({ component: TechnicianSurveyPage });

function TechnicianSurveyPage() {
  return <FeaturePlaceholder title="Technician Survey" />;
}
