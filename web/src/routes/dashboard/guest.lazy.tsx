import { createLazyRoute } from "@tanstack/react-router";
import { GuestPage } from "@/pages/GuestPage";

export const Route = createLazyRoute("/dashboard/guest")({ component: GuestPage });
