import { createLazyRoute } from "@tanstack/react-router";
import { FeaturePlaceholder } from "@/components/layout/FeaturePlaceholder";

export const Route = createLazyRoute("/dashboard/admin/member-roles")({ component: MemberRolesPage });

function MemberRolesPage() {
  return <FeaturePlaceholder title="Member Roles" />;
}
