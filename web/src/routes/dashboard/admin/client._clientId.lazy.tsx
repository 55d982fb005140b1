import { createLazyRoute } from "@tanstack/react-router";
import { FeaturePlaceholder } from "@/components/layout/FeaturePlaceholder";

export const Route = createLazyRoute("/dashboard/admin/client/$clientId")({ component: ClientPage });

function ClientPage() {
  return <FeaturePlaceholder title="Client" />;
}
