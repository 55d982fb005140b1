import { createLazyRoute } from "@tanstack/react-router";
import { FeaturePlaceholder } from "@/components/layout/FeaturePlaceholder";

export const Route = createLazyRoute("/dashboard/analytics-explore")({ component: ExplorePage });

function ExplorePage() {
  return <FeaturePlaceholder title="Explore" />;
}
