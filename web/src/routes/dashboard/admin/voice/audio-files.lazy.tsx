import { createLazyRoute } from "@tanstack/react-router";
import { FeaturePlaceholder } from "@/components/layout/FeaturePlaceholder";
import { PermissionRoute } from "@/components/routing/PermissionRoute";

export const Route = createLazyRoute("/dashboard/admin/voice/audio-files")({ component: AudioFilesPage });

function AudioFilesPage() {
  return (
    <PermissionRoute permissions="voice_manage_audio_files">
      <FeaturePlaceholder title="Audio Files" />
    </PermissionRoute>
  );
}
