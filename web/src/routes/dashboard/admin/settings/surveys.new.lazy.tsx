import { createLazyRoute } from "@tanstack/react-router";
import { FeaturePlaceholder } from "@/components/layout/FeaturePlaceholder";

export const Route = createLazyRoute("/dashboard/admin/settings/surveys/new")({ component: NewSurveyPage });

function NewSurveyPage() {
  return <FeaturePlaceholder title="New Survey" />;
}
