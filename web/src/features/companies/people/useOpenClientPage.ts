import { useNavigate } from "@tanstack/react-router";
import { usePermissions } from "@/lib/session/usePermissions";
import type { CompanyUser } from "./peopleTypes";

/** Opens a client user's page for those who may see clients; other rows do nothing. */
export function useOpenClientPage() {
  const navigate = useNavigate();
  const { hasPermission } = usePermissions();
  return (user: CompanyUser) => {
    if ((user.role === "CLIENT" || user.role === "CLIENT_ADMIN") && hasPermission("clients_view") && user.uuid) {
      void navigate({ to: `/dashboard/admin/client/${user.uuid}` });
    }
  };
}
