import { createLazyRoute } from "@tanstack/react-router";
import { FeaturePlaceholder } from "@/components/layout/FeaturePlaceholder";

export const Route = createLazyRoute("/dashboard/admin/companies")({ component: CompaniesPage });

function CompaniesPage() {
  return <FeaturePlaceholder title="Companies" />;
}
