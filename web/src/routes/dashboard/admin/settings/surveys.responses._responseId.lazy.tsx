import { createLazyRoute } from "@tanstack/react-router";
import { FeaturePlaceholder } from "@/components/layout/FeaturePlaceholder";

export const Route = createLazyRoute("/dashboard/admin/settings/surveys/responses/$responseId")({ component: SurveyResponsePage });

function SurveyResponsePage() {
  return <FeaturePlaceholder title="Survey Response" />;
}
