import { createLazyRoute } from "@tanstack/react-router";
import { FeaturePlaceholder } from "@/components/layout/FeaturePlaceholder";

export const Route = createLazyRoute("/dashboard/remote")({ component: RemotePage });

function RemotePage() {
  return <FeaturePlaceholder title="Remote" />;
}
