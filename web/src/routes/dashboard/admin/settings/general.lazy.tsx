import { createLazyRoute } from "@tanstack/react-router";
import { FeaturePlaceholder } from "@/components/layout/FeaturePlaceholder";

export const Route = createLazyRoute("/dashboard/admin/settings/general")({ component: GeneralSettingsPage });

function GeneralSettingsPage() {
  return <FeaturePlaceholder title="General Settings" />;
}
