import { createLazyRoute } from "@tanstack/react-router";
import { FeaturePlaceholder } from "@/components/layout/FeaturePlaceholder";
import { PermissionRoute } from "@/components/routing/PermissionRoute";

export const Route = createLazyRoute("/dashboard/admin/voice/workflows")({ component: VoiceWorkflowsPage });

function VoiceWorkflowsPage() {
  return (
    <PermissionRoute permissions="voice_manage_workflows">
      <FeaturePlaceholder title="Voice Workflows" />
    </PermissionRoute>
  );
}
