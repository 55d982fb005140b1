import { createLazyRoute } from "@tanstack/react-router";
import { FeaturePlaceholder } from "@/components/layout/FeaturePlaceholder";

export const Route = createLazyRoute("/dashboard/admin/integrations/timezest")({ component: TimezestPage });

function TimezestPage() {
  return <FeaturePlaceholder title="TimeZest" />;
}
