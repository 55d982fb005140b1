import { createLazyRoute } from "@tanstack/react-router";
import { FeaturePlaceholder } from "@/components/layout/FeaturePlaceholder";

export const Route = createLazyRoute("/dashboard/admin/pto/requests")({ component: AllRequestsPage });

function AllRequestsPage() {
  return <FeaturePlaceholder title="All Requests" />;
}
