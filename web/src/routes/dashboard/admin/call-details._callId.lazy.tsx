import { createLazyRoute } from "@tanstack/react-router";
import { FeaturePlaceholder } from "@/components/layout/FeaturePlaceholder";

export const Route = createLazyRoute("/dashboard/admin/call-details/$callId")({ component: CallDetailsPage });

function CallDetailsPage() {
  return <FeaturePlaceholder title="Call Details" />;
}
