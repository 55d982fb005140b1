import { createLazyRoute, useNavigate } from "@tanstack/react-router";
import { MemberDetailsPage } from "@/features/members/MemberDetailsPage";
import { SurveyResponsesTable } from "@/features/surveys/SurveyResponsesTable";

export const Route = createLazyRoute("/dashboard/admin/member/$memberId")({ component: MemberPage });

function MemberPage() {
  const { memberId } = Route.useParams() as { memberId: string };
  const { tab } = Route.useSearch() as { tab?: string };
  const navigate = useNavigate();
  return (
    <MemberDetailsPage
      memberId={memberId}
      tab={tab}
      onTabChange={(next) => void navigate({ to: ".", search: { tab: next } as never, replace: true })}
      surveys={({ userId }) => (
        <SurveyResponsesTable scope={{ user_id: userId, respondent_role: "tech" }} hideColumns={["email"]} title="Tech Surveys" />
      )}
    />
  );
}
