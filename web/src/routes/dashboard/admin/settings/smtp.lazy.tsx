import { createLazyRoute } from "@tanstack/react-router";
import { SmtpSettingsPage } from "@/features/smtp/SmtpSettingsPage";

export const Route = createLazyRoute("/dashboard/admin/settings/smtp")({ component: SmtpSettingsPage });
