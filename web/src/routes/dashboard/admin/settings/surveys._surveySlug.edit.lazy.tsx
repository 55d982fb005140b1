import { createLazyRoute, useParams } from "@tanstack/react-router";
import { SurveyEditor } from "@/features/surveys/SurveyEditor";

export const Route = createLazyRoute("/dashboard/admin/settings/surveys/$surveySlug/edit")({ component: EditSurveyPage });

function EditSurveyPage() {
  const { surveySlug } = useParams({ strict: false }) as { surveySlug: string };
  return <SurveyEditor key={surveySlug} slug={surveySlug} />;
}
