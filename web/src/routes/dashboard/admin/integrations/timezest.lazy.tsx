import { createLazyRoute } from "@tanstack/react-router";
import { TimeZestPage } from "@/features/integrations/timezest/TimeZestPage";
import { timeZestApi } from "@/features/scheduling";

export const Route = createLazyRoute("/dashboard/admin/integrations/timezest")({ component: () => <TimeZestPage api={timeZestApi} /> });
