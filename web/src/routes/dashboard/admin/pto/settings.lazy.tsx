import { createLazyRoute } from "@tanstack/react-router";
import { PtoSettingsPage } from "@/features/time-off/PtoSettingsPage";

export const Route = createLazyRoute("/dashboard/admin/pto/settings")({ component: PtoSettingsPage });
