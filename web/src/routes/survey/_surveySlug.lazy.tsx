import { createLazyRoute } from "@tanstack/react-router";
import { FeaturePlaceholder } from "@/components/layout/FeaturePlaceholder";

export const Route = createLazyRoute("/survey/$surveySlug")({ component: SurveyPage });

function SurveyPage() {
  return <FeaturePlaceholder title="Survey" />;
}
