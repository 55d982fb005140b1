import { createLazyRoute } from "@tanstack/react-router";
import { FeaturePlaceholder } from "@/components/layout/FeaturePlaceholder";

export const Route = createLazyRoute("/dashboard/admin/integrations/keyvault")({ component: SecretInventoryPage });

function SecretInventoryPage() {
  return <FeaturePlaceholder title="Secret Inventory" />;
}
