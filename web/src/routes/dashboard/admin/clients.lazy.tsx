import { createLazyRoute } from "@tanstack/react-router";
import { ClientsPage } from "@/features/clients/ClientsPage";

export const Route = createLazyRoute("/dashboard/admin/clients")({ component: ClientsPage });
