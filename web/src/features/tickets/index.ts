export { openPsaTicket } from "./psaTicket";
export { ticketApi } from "./api/ticketApi";
export type { CreateTicketInput, SlaSelection, Ticket, TicketGuideEvent } from "./api/ticketTypes";
export { navigateToMyTicket, navigateToCompanyTicket } from "./ticketNavigation";
