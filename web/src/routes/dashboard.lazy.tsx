import { createLazyRoute } from "@tanstack/react-router";
import { DashboardLayout } from "@/app/layout/DashboardLayout";

export const Route = createLazyRoute("/dashboard")({ component: DashboardLayout });
