import { createLazyRoute } from "@tanstack/react-router";
import { CompaniesPage } from "@/features/companies/CompaniesPage";
import type { DetailsSlots } from "@/features/companies/details/detailSlots";
import { CompanyEmailAccountDialog } from "@/features/smtp";
import { UserDeviceAssignmentDialog } from "@/features/remote-access/UserDeviceAssignmentDialog";
import { SurveyResponsesTable } from "@/features/surveys/SurveyResponsesTable";
import { getCompanyScore } from "@/features/surveys/surveyService";

export const Route = createLazyRoute("/dashboard/admin/companies")({ component: CompaniesRoute });

// The pieces other areas own join the company views here.
const slots: DetailsSlots = {
  getCompanyScore: (companyId, role) => getCompanyScore(companyId, role),
  renderSurveyResponses: ({ companyId, respondentRole, title, hiddenColumns }) => (
    <SurveyResponsesTable scope={{ company_id: companyId, respondent_role: respondentRole }} hideColumns={hiddenColumns} title={title} />
  ),
  renderUserDeviceAssignment: ({ onComplete, ...props }) => <UserDeviceAssignmentDialog {...props} onAssignmentComplete={onComplete} />,
  renderEmailAccountDialog: (props) => <CompanyEmailAccountDialog {...props} />,
};

function CompaniesRoute() {
  return <CompaniesPage slots={slots} />;
}
