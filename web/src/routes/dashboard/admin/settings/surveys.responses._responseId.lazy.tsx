import { createLazyRoute, useParams, useSearch } from "@tanstack/react-router";
import { SurveyResponsePage, type ResponsePageSearch } from "@/features/surveys/SurveyResponsePage";

export const Route = createLazyRoute("/dashboard/admin/settings/surveys/responses/$responseId")({ component: ResponsePage });

function ResponsePage() {
  const { responseId } = useParams({ strict: false }) as { responseId: string };
  const search = useSearch({ strict: false }) as ResponsePageSearch;
  return <SurveyResponsePage responseId={responseId} search={search} />;
}
