import { createLazyRoute } from "@tanstack/react-router";
import { ItGluePage } from "@/features/integrations/config/ItGluePage";

export const Route = createLazyRoute("/dashboard/admin/integrations/itglue")({ component: ItGluePage });
