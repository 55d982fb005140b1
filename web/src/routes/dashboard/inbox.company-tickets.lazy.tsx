import { createLazyRoute } from "@tanstack/react-router";
import { TicketInboxPage } from "@/features/tickets/TicketInboxPage";

export const Route = createLazyRoute("/dashboard/inbox/company-tickets")({ component: CompanyTicketsPage });

function CompanyTicketsPage() {
  return <TicketInboxPage listOperation="getCompanyTickets" routePath="/dashboard/inbox/company-tickets" />;
}
