import { createLazyRoute } from "@tanstack/react-router";
import { CompaniesPage } from "@/features/companies/CompaniesPage";

export const Route = createLazyRoute("/dashboard/admin/companies")({ component: CompaniesRoute });

// The survey score and responses and the email account dialog join through the page's slots.
function CompaniesRoute() {
  return <CompaniesPage />;
}
