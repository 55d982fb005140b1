import { toast } from "sonner";
import { openExternalAddress } from "@/lib/host";
import { resolvePsaUrl } from "@/lib/env";

/** Opens an outside address (the host's URL opener in the desktop host, else a new tab); a failure is toasted. */
export async function openExternalLink(url: string): Promise<void> {
  try {
    await openExternalAddress(url);
  } catch (error) {
    console.error("Error opening link:", error);
    toast.error("Failed to open link");
  }
}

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
