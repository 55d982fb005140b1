import { createLazyRoute } from "@tanstack/react-router";
import { ApprovalsPage } from "@/features/time-off/ApprovalsPage";

export const Route = createLazyRoute("/dashboard/admin/pto/approvals")({ component: ApprovalsPage });
