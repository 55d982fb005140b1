import type { Company } from "@/lib/session/types";

/** The pane's callback request; staff without a company send `company_id` null. */
export function callMeBody(digits: string, ticket: { id: number; summary?: string | null }, user: { uuid?: string }, companies: Company[]) {
  return {
    phone_number: digits,
    ticket_id: ticket.id,
    ticket_summary: ticket.summary ?? "",
    user_id: user.uuid,
    company_id: companies[0]?.id ?? null,
  };
}
