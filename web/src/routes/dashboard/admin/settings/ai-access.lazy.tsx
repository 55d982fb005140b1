import { createLazyRoute } from "@tanstack/react-router";
import { FeaturePlaceholder } from "@/components/layout/FeaturePlaceholder";

export const Route = createLazyRoute("/dashboard/admin/settings/ai-access")({ component: AiAccessPage });

function AiAccessPage() {
  return <FeaturePlaceholder title="AI Access" />;
}
