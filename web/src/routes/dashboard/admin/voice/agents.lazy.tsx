import { createLazyRoute } from "@tanstack/react-router";
import { FeaturePlaceholder } from "@/components/layout/FeaturePlaceholder";
import { PermissionRoute } from "@/components/routing/PermissionRoute";

export const Route = createLazyRoute("/dashboard/admin/voice/agents")({ component: VoiceAgentsPage });

function VoiceAgentsPage() {
  return (
    <PermissionRoute permissions="voice_manage_agents">
      <FeaturePlaceholder title="Voice Agents" />
    </PermissionRoute>
  );
}
