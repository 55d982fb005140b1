import { createLazyRoute } from "@tanstack/react-router";
import { FeaturePlaceholder } from "@/components/layout/FeaturePlaceholder";
import { PermissionRoute } from "@/components/routing/PermissionRoute";

export const Route = createLazyRoute("/dashboard/admin/voice/call-history-cdr")({ component: CallDetailRecordsPage });

function CallDetailRecordsPage() {
  return (
    <PermissionRoute permissions="voice_view_call_history">
      <FeaturePlaceholder title="Call Detail Records" />
    </PermissionRoute>
  );
}
