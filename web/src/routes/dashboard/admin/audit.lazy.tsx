import { createLazyRoute } from "@tanstack/react-router";
import { FeaturePlaceholder } from "@/components/layout/FeaturePlaceholder";

export const Route = createLazyRoute("/dashboard/admin/audit")({ component: AuditLogPage });

function AuditLogPage() {
  return <FeaturePlaceholder title="Audit Log" />;
}
