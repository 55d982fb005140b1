import { createLazyRoute } from "@tanstack/react-router";
import { FeaturePlaceholder } from "@/components/layout/FeaturePlaceholder";
import { AdminOnly } from "@/components/routing/AdminOnly";

export const Route = createLazyRoute("/dashboard/admin/voice/settings")({ component: VoiceSettingsPage });

function VoiceSettingsPage() {
  return (
    <AdminOnly>
      <FeaturePlaceholder title="Voice Settings" />
    </AdminOnly>
  );
}
