import { createLazyRoute } from "@tanstack/react-router";
import { OpenWebUiPage } from "@/features/integrations/config/OpenWebUiPage";

export const Route = createLazyRoute("/dashboard/admin/integrations/openwebui")({ component: OpenWebUiPage });
