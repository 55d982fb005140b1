import { createLazyRoute } from "@tanstack/react-router";
import { FeaturePlaceholder } from "@/components/layout/FeaturePlaceholder";

export const Route = createLazyRoute("/dashboard/call-analytics")({ component: CallAnalyticsPage });

function CallAnalyticsPage() {
  return <FeaturePlaceholder title="Call Analytics" />;
}
