import { createLazyRoute } from "@tanstack/react-router";
import { PermissionRoute } from "@/components/routing/PermissionRoute";
import { CallHistoryPage } from "@/features/voice/history/CallHistoryPage";

export const Route = createLazyRoute("/dashboard/admin/voice/call-history")({ component: Page });

function Page() {
  return (
    <PermissionRoute permissions="voice_view_call_history">
      <CallHistoryPage />
    </PermissionRoute>
  );
}
