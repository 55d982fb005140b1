import { createLazyRoute } from "@tanstack/react-router";
import { PermissionRoute } from "@/components/routing/PermissionRoute";
import { VoiceAgentsPage } from "@/features/voice/agents/VoiceAgentsPage";

export const Route = createLazyRoute("/dashboard/admin/voice/agents")({ component: Page });

function Page() {
  return (
    <PermissionRoute permissions="voice_manage_agents">
      <VoiceAgentsPage />
    </PermissionRoute>
  );
}
