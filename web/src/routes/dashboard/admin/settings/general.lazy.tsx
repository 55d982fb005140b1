import { createLazyRoute } from "@tanstack/react-router";
import { GeneralSettingsPage } from "@/features/general-settings/GeneralSettingsPage";

// The Surveys tab's body comes from the surveys area once it exists.
export const Route = createLazyRoute("/dashboard/admin/settings/general")({ component: () => <GeneralSettingsPage /> });
