import { createLazyRoute } from "@tanstack/react-router";
import { FeaturePlaceholder } from "@/components/layout/FeaturePlaceholder";

export const Route = createLazyRoute("/dashboard/admin/settings/surveys/$surveySlug/edit")({ component: EditSurveyPage });

function EditSurveyPage() {
  return <FeaturePlaceholder title="Edit Survey" />;
}
