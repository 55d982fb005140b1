import { createLazyRoute } from "@tanstack/react-router";
import { FeaturePlaceholder } from "@/components/layout/FeaturePlaceholder";
import { PermissionRoute } from "@/components/routing/PermissionRoute";

export const Route = createLazyRoute("/dashboard/admin/chat/board-mappings")({ component: ChatRoutingPage });

function ChatRoutingPage() {
  return (
    <PermissionRoute permissions="chat_queues_manage">
      <FeaturePlaceholder title="Chat Routing" />
    </PermissionRoute>
  );
}
