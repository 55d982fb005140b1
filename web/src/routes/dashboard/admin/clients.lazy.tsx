import { createLazyRoute } from "@tanstack/react-router";
import { FeaturePlaceholder } from "@/components/layout/FeaturePlaceholder";

export const Route = createLazyRoute("/dashboard/admin/clients")({ component: ClientsPage });

function ClientsPage() {
  return <FeaturePlaceholder title="Clients" />;
}
