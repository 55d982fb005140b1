import { createLazyRoute } from "@tanstack/react-router";
import { FeaturePlaceholder } from "@/components/layout/FeaturePlaceholder";

export const Route = createLazyRoute("/dashboard/admin/pto/my-requests")({ component: MyRequestsPage });

function MyRequestsPage() {
  return <FeaturePlaceholder title="My Requests" />;
}
