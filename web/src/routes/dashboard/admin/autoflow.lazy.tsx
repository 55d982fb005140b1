import { createLazyRoute } from "@tanstack/react-router";
import { FeaturePlaceholder } from "@/components/layout/FeaturePlaceholder";

export const Route = createLazyRoute("/dashboard/admin/autoflow")({ component: AutoflowPage });

function AutoflowPage() {
  return <FeaturePlaceholder title="Autoflow" />;
}
