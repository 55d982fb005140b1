import { createLazyRoute } from "@tanstack/react-router";
import { PtoCalendarPage } from "@/features/time-off/PtoCalendarPage";

export const Route = createLazyRoute("/dashboard/admin/pto/calendar")({ component: PtoCalendarPage });
