import { createLazyRoute } from "@tanstack/react-router";
import { FeaturePlaceholder } from "@/components/layout/FeaturePlaceholder";

export const Route = createLazyRoute("/dashboard/inbox/company-tickets")({ component: CompanyTicketsPage });

function CompanyTicketsPage() {
  return <FeaturePlaceholder title="Company Tickets" />;
}
