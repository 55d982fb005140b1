import { createLazyRoute } from "@tanstack/react-router";
import { ConnectWisePage } from "@/features/integrations/connectwise/ConnectWisePage";
import { ticketApi } from "@/features/tickets/api/ticketApi";

export const Route = createLazyRoute("/dashboard/admin/integrations/connectwise")({
  component: () => <ConnectWisePage psaOperations={ticketApi} />,
});
