import { createLazyRoute } from "@tanstack/react-router";
import { GeneralSettingsPage } from "@/features/general-settings/GeneralSettingsPage";
import { SurveySettingsTab } from "@/features/surveys/SurveySettingsTab";

export const Route = createLazyRoute("/dashboard/admin/settings/general")({
  component: () => <GeneralSettingsPage surveysTab={<SurveySettingsTab />} />,
});
