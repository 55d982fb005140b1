import { createLazyRoute } from "@tanstack/react-router";
import { AiAccessPage } from "@/features/assistant/AiAccessPage";

export const Route = createLazyRoute("/dashboard/admin/settings/ai-access")({ component: AiAccessPage });
