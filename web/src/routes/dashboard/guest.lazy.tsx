import { createLazyRoute } from "@tanstack/react-router";
import { GuestPage } from "@/features/auth/GuestPage";

export const Route = createLazyRoute("/dashboard/guest")({ component: GuestPage });
