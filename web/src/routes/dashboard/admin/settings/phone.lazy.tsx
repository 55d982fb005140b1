import { createLazyRoute, useNavigate } from "@tanstack/react-router";
import { PhoneSettingsPage } from "@/features/phone-console/PhoneSettingsPage";
import type { ConsoleSearch } from "@/features/phone-console/consoleSearch";

export const Route = createLazyRoute("/dashboard/admin/settings/phone")({ component: Page });

function Page() {
  const search = Route.useSearch() as ConsoleSearch;
  const navigate = useNavigate();
  return (
    <PhoneSettingsPage
      search={search}
      onNavigate={(next) => void navigate({ to: "/dashboard/admin/settings/phone", search: next as never })}
    />
  );
}
