import { createLazyRoute } from "@tanstack/react-router";
import { FeaturePlaceholder } from "@/components/layout/FeaturePlaceholder";

export const Route = createLazyRoute("/dashboard/hud")({ component: HudPage });

function HudPage() {
  return <FeaturePlaceholder title="HUD" />;
}
