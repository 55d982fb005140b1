import { createLazyRoute } from "@tanstack/react-router";
import { GuestsPage } from "@/features/guests/GuestsPage";

export const Route = createLazyRoute("/dashboard/admin/guests")({ component: GuestsPage });
