import { createLazyRoute } from "@tanstack/react-router";
import { AutoflowPage } from "@/features/autoflow/AutoflowPage";

export const Route = createLazyRoute("/dashboard/admin/autoflow")({ component: AutoflowPage });
