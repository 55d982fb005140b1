import { createLazyRoute } from "@tanstack/react-router";
import { PermissionRoute } from "@/components/routing/PermissionRoute";
import { AudioFilesPage } from "@/features/voice/audio/AudioFilesPage";

export const Route = createLazyRoute("/dashboard/admin/voice/audio-files")({ component: Page });

function Page() {
  return (
    <PermissionRoute permissions="voice_manage_audio_files">
      <AudioFilesPage />
    </PermissionRoute>
  );
}
