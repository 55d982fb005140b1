import { createLazyRoute } from "@tanstack/react-router";
import { FeaturePlaceholder } from "@/components/layout/FeaturePlaceholder";

export const Route = createLazyRoute("/dashboard/admin/pto/settings")({ component: TimeOffSettingsPage });

function TimeOffSettingsPage() {
  return <FeaturePlaceholder title="Time-Off Settings" />;
}
