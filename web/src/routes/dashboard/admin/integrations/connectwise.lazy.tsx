import { createLazyRoute } from "@tanstack/react-router";
import { ConnectWisePage } from "@/features/integrations/connectwise/ConnectWisePage";

export const Route = createLazyRoute("/dashboard/admin/integrations/connectwise")({
  component: () => <ConnectWisePage />,
});
