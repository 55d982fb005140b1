import { createLazyRoute } from "@tanstack/react-router";
import { FeaturePlaceholder } from "@/components/layout/FeaturePlaceholder";

export const Route = createLazyRoute("/dashboard/admin/integrations/connectwise")({ component: ConnectwisePage });

function ConnectwisePage() {
  return <FeaturePlaceholder title="ConnectWise" />;
}
