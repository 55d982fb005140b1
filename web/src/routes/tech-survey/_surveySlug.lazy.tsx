import { createLazyRoute, useParams, useSearch } from "@tanstack/react-router";
import { SurveyForm } from "@/features/surveys/SurveyForm";

export const Route = createLazyRoute("/tech-survey/$surveySlug")({ component: TechSurveyPage });

function TechSurveyPage() {
  const { surveySlug } = useParams({ strict: false }) as { surveySlug: string };
  const search = useSearch({ strict: false }) as { ticket?: string };
  return <SurveyForm slug={surveySlug} role="tech" search={search} />;
}
