import { createLazyRoute } from "@tanstack/react-router";
import { FeaturePlaceholder } from "@/components/layout/FeaturePlaceholder";

export const Route = createLazyRoute("/dashboard/admin/settings/smtp")({ component: SmtpPage });

function SmtpPage() {
  return <FeaturePlaceholder title="SMTP" />;
}
