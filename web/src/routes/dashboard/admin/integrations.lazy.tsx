import { createLazyRoute, Outlet } from "@tanstack/react-router";
import { useAvailableWidth } from "@/components/layout/AvailableWidthProvider";

export const Route = createLazyRoute("/dashboard/admin/integrations")({ component: IntegrationsLayout });

export interface IntegrationsLayoutContext {
  isNarrow: boolean;
  availableWidth: number;
}

function IntegrationsLayout() {
  const { availableWidth } = useAvailableWidth();
  return (
    <div className="h-full" data-narrow={availableWidth < 650}>
      <Outlet />
    </div>
  );
}
