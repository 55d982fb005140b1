import { createLazyRoute } from "@tanstack/react-router";
import { PtoRequestsPage } from "@/features/time-off/PtoRequestsPage";

export const Route = createLazyRoute("/dashboard/admin/pto/requests")({ component: AllRequestsPage });

function AllRequestsPage() {
  return <PtoRequestsPage scope="all" />;
}
