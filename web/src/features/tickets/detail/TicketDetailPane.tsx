import type { Company, User } from "@/lib/session/types";
import type { InboxSearch } from "../inbox/inboxAddress";
import type { InboxGo } from "../inbox/useInboxNavigation";

export interface TicketDetailPaneProps {
  ticketId: string;
  user: User;
  companies: Company[];
  routePath: string;
  detailsDisplay: "dialog" | "panel";
  detailsOpen: boolean;
  setDetailsOpen: (open: boolean) => void;
  isMobile: boolean;
  search: InboxSearch;
  go: InboxGo;
}

export function TicketDetailPane({ ticketId }: TicketDetailPaneProps) {
  return <div data-testid="ticket-detail">Ticket #{ticketId}</div>;
}
