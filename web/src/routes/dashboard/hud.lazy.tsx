import { createLazyRoute } from "@tanstack/react-router";
import { HudPage } from "@/features/hud/HudPage";

export const Route = createLazyRoute("/dashboard/hud")({ component: HudPage });
