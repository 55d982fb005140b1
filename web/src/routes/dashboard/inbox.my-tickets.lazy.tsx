import { createLazyRoute } from "@tanstack/react-router";
import { TicketInboxPage } from "@/features/tickets/TicketInboxPage";

export const Route = createLazyRoute("/dashboard/inbox/my-tickets")({ component: MyTicketsPage });

function MyTicketsPage() {
  return <TicketInboxPage listOperation="getMyTickets" routePath="/dashboard/inbox/my-tickets" />;
}
