import { createLazyRoute } from "@tanstack/react-router";
import { FeaturePlaceholder } from "@/components/layout/FeaturePlaceholder";

export const Route = createLazyRoute("/dashboard/admin/session-details/$sessionId")({ component: SessionDetailsPage });

function SessionDetailsPage() {
  return <FeaturePlaceholder title="Session Details" />;
}
