import { createLazyRoute } from "@tanstack/react-router";
import { PermissionRoute } from "@/components/routing/PermissionRoute";
import { CallAnalyticsPage } from "@/features/voice/analytics/CallAnalyticsPage";

export const Route = createLazyRoute("/dashboard/admin/voice/analytics")({ component: Page });

function Page() {
  return (
    <PermissionRoute permissions="voice_view_analytics">
      <CallAnalyticsPage />
    </PermissionRoute>
  );
}
