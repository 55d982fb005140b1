import { createLazyRoute } from "@tanstack/react-router";
import { PermissionRoute } from "@/components/routing/PermissionRoute";
import { SupportPage } from "@/features/support/SupportPage";

export const Route = createLazyRoute("/dashboard/support")({ component: NewRequestPage });

function NewRequestPage() {
  return (
    <PermissionRoute permissions="support_create_ticket">
      <SupportPage />
    </PermissionRoute>
  );
}
