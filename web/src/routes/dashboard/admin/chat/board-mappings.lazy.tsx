import { createLazyRoute } from "@tanstack/react-router";
import { PermissionRoute } from "@/components/routing/PermissionRoute";
import { BoardMappingsPage } from "@/features/chat-queues/BoardMappingsPage";

export const Route = createLazyRoute("/dashboard/admin/chat/board-mappings")({ component: ChatRoutingPage });

function ChatRoutingPage() {
  return (
    <PermissionRoute permissions="chat_queues_manage">
      <BoardMappingsPage />
    </PermissionRoute>
  );
}
