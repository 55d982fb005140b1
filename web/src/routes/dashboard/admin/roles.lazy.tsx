import { createLazyRoute } from "@tanstack/react-router";
import { RolesPage } from "@/features/roles/RolesPage";

export const Route = createLazyRoute("/dashboard/admin/roles")({ component: ClientRolesPage });

function ClientRolesPage() {
  return <RolesPage roleType="CLIENT" />;
}
