import { createLazyRoute } from "@tanstack/react-router";
import { SecretInventoryPage } from "@/features/integrations/keyvault/SecretInventoryPage";

export const Route = createLazyRoute("/dashboard/admin/integrations/keyvault")({ component: SecretInventoryPage });
