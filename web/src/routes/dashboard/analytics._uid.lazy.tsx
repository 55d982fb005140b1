import { createLazyRoute } from "@tanstack/react-router";
import { FeaturePlaceholder } from "@/components/layout/FeaturePlaceholder";

export const Route = createLazyRoute("/dashboard/analytics/$uid")({ component: DashboardPage });

function DashboardPage() {
  return <FeaturePlaceholder title="Dashboard" />;
}
