import { createLazyRoute } from "@tanstack/react-router";
import { FeaturePlaceholder } from "@/components/layout/FeaturePlaceholder";
import { PermissionRoute } from "@/components/routing/PermissionRoute";

export const Route = createLazyRoute("/dashboard/admin/chat/queues")({ component: ChatQueuesPage });

function ChatQueuesPage() {
  return (
    <PermissionRoute permissions="chat_queues_manage">
      <FeaturePlaceholder title="Chat Queues" />
    </PermissionRoute>
  );
}
