import { createLazyRoute } from "@tanstack/react-router";
import { DashboardLayout } from "@/components/layout/DashboardLayout";

export const Route = createLazyRoute("/dashboard")({ component: DashboardLayout });
