import { createLazyRoute } from "@tanstack/react-router";
import { RolesPage } from "@/features/roles/RolesPage";

export const Route = createLazyRoute("/dashboard/admin/member-roles")({ component: MemberRolesPage });

function MemberRolesPage() {
  return <RolesPage roleType="MEMBER" />;
}
