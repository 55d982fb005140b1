import { createLazyRoute, useNavigate } from "@tanstack/react-router";
import { ClientDetailsPage } from "@/features/clients/ClientDetailsPage";
import { SurveyResponsesTable } from "@/features/surveys/SurveyResponsesTable";

export const Route = createLazyRoute("/dashboard/admin/client/$clientId")({ component: ClientPage });

function ClientPage() {
  const { clientId } = Route.useParams() as { clientId: string };
  const { tab } = Route.useSearch() as { tab?: string };
  const navigate = useNavigate();
  return (
    <ClientDetailsPage
      clientId={clientId}
      tab={tab}
      onTabChange={(next) => void navigate({ to: ".", search: (next === "info" ? {} : { tab: next }) as never, replace: true })}
      surveys={({ email }) => (
        <SurveyResponsesTable scope={{ email, respondent_role: "client" }} hideColumns={["email"]} title="Client Surveys" />
      )}
    />
  );
}
