import { createLazyRoute } from "@tanstack/react-router";
import { FeaturePlaceholder } from "@/components/layout/FeaturePlaceholder";

export const Route = createLazyRoute("/dashboard/admin/members")({ component: MembersPage });

function MembersPage() {
  return <FeaturePlaceholder title="Members" />;
}
