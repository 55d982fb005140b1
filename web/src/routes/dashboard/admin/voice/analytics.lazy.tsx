import { createLazyRoute } from "@tanstack/react-router";
import { FeaturePlaceholder } from "@/components/layout/FeaturePlaceholder";
import { PermissionRoute } from "@/components/routing/PermissionRoute";

export const Route = createLazyRoute("/dashboard/admin/voice/analytics")({ component: VoiceAnalyticsPage });

function VoiceAnalyticsPage() {
  return (
    <PermissionRoute permissions="voice_view_analytics">
      <FeaturePlaceholder title="Voice Analytics" />
    </PermissionRoute>
  );
}
