import { createLazyRoute } from "@tanstack/react-router";
import { SurveySettingsTab } from "@/features/surveys/SurveySettingsTab";

export const Route = createLazyRoute("/dashboard/admin/settings/general")({ component: GeneralSettingsPage });

// Until the general settings page exists, its route shows the one tab built so far.
function GeneralSettingsPage() {
  return (
    <div className="flex flex-col gap-4 p-4">
      <h1 className="text-2xl font-semibold">Surveys</h1>
      <SurveySettingsTab />
    </div>
  );
}
