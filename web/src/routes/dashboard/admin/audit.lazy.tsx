import { createLazyRoute } from "@tanstack/react-router";
import { AuditLogPage } from "@/features/audit/AuditLogPage";

export const Route = createLazyRoute("/dashboard/admin/audit")({ component: AuditLogPage });
