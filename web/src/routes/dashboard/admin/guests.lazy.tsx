import { createLazyRoute } from "@tanstack/react-router";
import { FeaturePlaceholder } from "@/components/layout/FeaturePlaceholder";

export const Route = createLazyRoute("/dashboard/admin/guests")({ component: GuestsPage });

function GuestsPage() {
  return <FeaturePlaceholder title="Guests" />;
}
