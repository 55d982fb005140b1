import { createLazyRoute, useParams, useSearch } from "@tanstack/react-router";
import { SurveyForm } from "@/features/surveys/SurveyForm";

export const Route = createLazyRoute("/survey/$surveySlug")({ component: ClientSurveyPage });

function ClientSurveyPage() {
  const { surveySlug } = useParams({ strict: false }) as { surveySlug: string };
  const search = useSearch({ strict: false }) as { ticket?: string; email?: string; firstName?: string; lastName?: string };
  return <SurveyForm slug={surveySlug} role="client" search={search} />;
}
