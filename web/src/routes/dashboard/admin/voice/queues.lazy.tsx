import { createLazyRoute } from "@tanstack/react-router";
import { FeaturePlaceholder } from "@/components/layout/FeaturePlaceholder";
import { PermissionRoute } from "@/components/routing/PermissionRoute";

export const Route = createLazyRoute("/dashboard/admin/voice/queues")({ component: VoiceQueuesPage });

function VoiceQueuesPage() {
  return (
    <PermissionRoute permissions="voice_manage_queues">
      <FeaturePlaceholder title="Voice Queues" />
    </PermissionRoute>
  );
}
