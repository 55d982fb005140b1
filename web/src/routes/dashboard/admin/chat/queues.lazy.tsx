import { createLazyRoute } from "@tanstack/react-router";
import { PermissionRoute } from "@/components/routing/PermissionRoute";
import { ChatQueuesPage } from "@/features/chat-queues/ChatQueuesPage";

export const Route = createLazyRoute("/dashboard/admin/chat/queues")({ component: ChatQueuesRoute });

function ChatQueuesRoute() {
  return (
    <PermissionRoute permissions="chat_queues_manage">
      <ChatQueuesPage />
    </PermissionRoute>
  );
}
