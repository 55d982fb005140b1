import { createLazyRoute } from "@tanstack/react-router";
import { SurveyEditor } from "@/features/surveys/SurveyEditor";

export const Route = createLazyRoute("/dashboard/admin/settings/surveys/new")({ component: NewSurveyPage });

function NewSurveyPage() {
  return <SurveyEditor />;
}
