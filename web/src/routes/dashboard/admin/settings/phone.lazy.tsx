import { createLazyRoute } from "@tanstack/react-router";
import { FeaturePlaceholder } from "@/components/layout/FeaturePlaceholder";

export const Route = createLazyRoute("/dashboard/admin/settings/phone")({ component: PhoneSettingsPage });

function PhoneSettingsPage() {
  return <FeaturePlaceholder title="Phone Settings" />;
}
