import { createLazyRoute } from "@tanstack/react-router";
import { FeaturePlaceholder } from "@/components/layout/FeaturePlaceholder";

export const Route = createLazyRoute("/dashboard/analytics-manage")({ component: ManageDashboardsPage });

function ManageDashboardsPage() {
  return <FeaturePlaceholder title="Manage Dashboards" />;
}
