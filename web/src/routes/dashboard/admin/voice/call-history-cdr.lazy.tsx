import { createLazyRoute } from "@tanstack/react-router";
import { PermissionRoute } from "@/components/routing/PermissionRoute";
import { CallDetailRecordsPage } from "@/features/voice/history/CallDetailRecordsPage";

export const Route = createLazyRoute("/dashboard/admin/voice/call-history-cdr")({ component: Page });

function Page() {
  return (
    <PermissionRoute permissions="voice_view_call_history">
      <CallDetailRecordsPage />
    </PermissionRoute>
  );
}
