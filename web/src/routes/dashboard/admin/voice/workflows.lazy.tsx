import { createLazyRoute } from "@tanstack/react-router";
import { PermissionRoute } from "@/components/routing/PermissionRoute";
import { WorkflowsV2Page } from "@/features/voice/workflows/WorkflowsV2Page";

export const Route = createLazyRoute("/dashboard/admin/voice/workflows")({ component: Page });

function Page() {
  return (
    <PermissionRoute permissions="voice_manage_workflows">
      <WorkflowsV2Page />
    </PermissionRoute>
  );
}
