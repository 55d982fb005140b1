import { createLazyRoute } from "@tanstack/react-router";
import { FeaturePlaceholder } from "@/components/layout/FeaturePlaceholder";

export const Route = createLazyRoute("/dashboard/admin/pto/request")({ component: NewTimeOffRequestPage });

function NewTimeOffRequestPage() {
  return <FeaturePlaceholder title="New Time-Off Request" />;
}
