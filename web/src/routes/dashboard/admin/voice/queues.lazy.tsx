import { createLazyRoute } from "@tanstack/react-router";
import { PermissionRoute } from "@/components/routing/PermissionRoute";
import { VoiceQueuesPage } from "@/features/voice/queues/VoiceQueuesPage";

export const Route = createLazyRoute("/dashboard/admin/voice/queues")({ component: Page });

function Page() {
  return (
    <PermissionRoute permissions="voice_manage_queues">
      <VoiceQueuesPage />
    </PermissionRoute>
  );
}
