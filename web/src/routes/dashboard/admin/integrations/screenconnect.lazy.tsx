import { createLazyRoute } from "@tanstack/react-router";
import { FeaturePlaceholder } from "@/components/layout/FeaturePlaceholder";

export const Route = createLazyRoute("/dashboard/admin/integrations/screenconnect")({ component: ScreenconnectPage });

function ScreenconnectPage() {
  return <FeaturePlaceholder title="ScreenConnect" />;
}
