import type { NavigateOptions } from "@tanstack/react-router";

type Navigate = (options: NavigateOptions) => unknown;

// A fresh search: the inbox's filters, view and sort start from their defaults.
const open = (navigate: Navigate, to: string, ticketId: number | string, page: number) =>
  void navigate({ to, search: { ticketId: String(ticketId), page } as never });

/** Opens a ticket in My Tickets. */
export const navigateToMyTicket = (navigate: Navigate, ticketId: number | string, page = 1) =>
  open(navigate, "/dashboard/inbox/my-tickets", ticketId, page);

/** Opens a ticket in Company Tickets. */
export const navigateToCompanyTicket = (navigate: Navigate, ticketId: number | string, page = 1) =>
  open(navigate, "/dashboard/inbox/company-tickets", ticketId, page);
