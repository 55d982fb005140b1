import { createLazyRoute } from "@tanstack/react-router";
import { FeaturePlaceholder } from "@/components/layout/FeaturePlaceholder";

export const Route = createLazyRoute("/dashboard/the-vantrel")({ component: TheVantrelPage });

function TheVantrelPage() {
  return <FeaturePlaceholder title="The Vantrel" />;
}
