import { resolvePsaUrl } from "@/lib/env";
import { openExternalLink } from "@/lib/openExternalLink";

export function psaTicketAddress(ticketId: number | string): string {
  return `${resolvePsaUrl()}/v4_6_release/ConnectWise.aspx?locale=en_US&routeTo=ServiceFv&recid=${encodeURIComponent(String(ticketId))}`;
}

/** Opens a ticket in the PSA site. */
export async function openPsaTicket(ticketId: number | string): Promise<void> {
  try {
    await openExternalLink(psaTicketAddress(ticketId));
  } catch (error) {
    console.error("Error opening ConnectWise ticket:", error);
  }
}
