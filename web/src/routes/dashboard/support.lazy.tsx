import { createLazyRoute } from "@tanstack/react-router";
import { FeaturePlaceholder } from "@/components/layout/FeaturePlaceholder";
import { PermissionRoute } from "@/components/routing/PermissionRoute";

export const Route = createLazyRoute("/dashboard/support")({ component: NewRequestPage });

function NewRequestPage() {
  return (
    <PermissionRoute permissions="support_create_ticket">
      <FeaturePlaceholder title="New Request" />
    </PermissionRoute>
  );
}
