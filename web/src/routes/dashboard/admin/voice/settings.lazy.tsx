import { createLazyRoute } from "@tanstack/react-router";
import { AdminOnly } from "@/components/routing/AdminOnly";
import { VoiceSettingsPage } from "@/features/voice/settings/VoiceSettingsPage";

export const Route = createLazyRoute("/dashboard/admin/voice/settings")({ component: Page });

function Page() {
  return (
    <AdminOnly>
      <VoiceSettingsPage />
    </AdminOnly>
  );
}
