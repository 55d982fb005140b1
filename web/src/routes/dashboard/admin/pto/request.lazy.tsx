import { createLazyRoute } from "@tanstack/react-router";
import { NewPtoRequestPage } from "@/features/time-off/NewPtoRequestPage";

export const Route = createLazyRoute("/dashboard/admin/pto/request")({ component: NewPtoRequestPage });
