import { createLazyRoute } from "@tanstack/react-router";
import { PtoRequestsPage } from "@/features/time-off/PtoRequestsPage";

export const Route = createLazyRoute("/dashboard/admin/pto/my-requests")({ component: MyRequestsPage });

function MyRequestsPage() {
  return <PtoRequestsPage scope="mine" />;
}
