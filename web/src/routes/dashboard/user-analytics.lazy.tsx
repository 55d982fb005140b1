import { createLazyRoute } from "@tanstack/react-router";
import { FeaturePlaceholder } from "@/components/layout/FeaturePlaceholder";

export const Route = createLazyRoute("/dashboard/user-analytics")({ component: UserAnalyticsPage });

function UserAnalyticsPage() {
  return <FeaturePlaceholder title="User Analytics" />;
}
