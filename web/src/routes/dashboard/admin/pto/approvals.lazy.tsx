import { createLazyRoute } from "@tanstack/react-router";
import { FeaturePlaceholder } from "@/components/layout/FeaturePlaceholder";

export const Route = createLazyRoute("/dashboard/admin/pto/approvals")({ component: MyApprovalsPage });

function MyApprovalsPage() {
  return <FeaturePlaceholder title="My Approvals" />;
}
