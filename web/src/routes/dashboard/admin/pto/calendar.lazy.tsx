import { createLazyRoute } from "@tanstack/react-router";
import { FeaturePlaceholder } from "@/components/layout/FeaturePlaceholder";

export const Route = createLazyRoute("/dashboard/admin/pto/calendar")({ component: TimeOffCalendarPage });

function TimeOffCalendarPage() {
  return <FeaturePlaceholder title="Time-Off Calendar" />;
}
