import { createLazyRoute } from "@tanstack/react-router";
import { FeaturePlaceholder } from "@/components/layout/FeaturePlaceholder";

export const Route = createLazyRoute("/dashboard/admin/roles")({ component: ClientRolesPage });

function ClientRolesPage() {
  return <FeaturePlaceholder title="Client Roles" />;
}
