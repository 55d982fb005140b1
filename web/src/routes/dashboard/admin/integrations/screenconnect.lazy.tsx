import { createLazyRoute } from "@tanstack/react-router";
import { ScreenConnectPage } from "@/features/integrations/screenconnect/ScreenConnectPage";

export const Route = createLazyRoute("/dashboard/admin/integrations/screenconnect")({ component: ScreenConnectPage });
