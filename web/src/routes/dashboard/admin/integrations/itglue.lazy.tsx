import { createLazyRoute } from "@tanstack/react-router";
import { FeaturePlaceholder } from "@/components/layout/FeaturePlaceholder";

export const Route = createLazyRoute("/dashboard/admin/integrations/itglue")({ component: ItGluePage });

function ItGluePage() {
  return <FeaturePlaceholder title="IT Glue" />;
}
