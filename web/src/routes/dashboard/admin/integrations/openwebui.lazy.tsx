import { createLazyRoute } from "@tanstack/react-router";
import { FeaturePlaceholder } from "@/components/layout/FeaturePlaceholder";

export const Route = createLazyRoute("/dashboard/admin/integrations/openwebui")({ component: OpenwebuiPage });

function OpenwebuiPage() {
  return <FeaturePlaceholder title="OpenWebUI" />;
}
