import { createLazyRoute } from "@tanstack/react-router";
import { FeaturePlaceholder } from "@/components/layout/FeaturePlaceholder";

export const Route = createLazyRoute("/dashboard/analytics-new")({ component: NewDashboardPage });

function NewDashboardPage() {
  return <FeaturePlaceholder title="New Dashboard" />;
}
