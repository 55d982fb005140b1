import { toast } from "sonner";
import { isInsideHost, opener } from "@/lib/host";
import { resolvePsaUrl } from "@/lib/env";

// The host's URL opener hands addresses to the system; only these schemes may reach it.
const OPENABLE_SCHEMES = new Set(["http:", "https:", "mailto:", "tel:"]);

export function isOpenableAddress(url: string): boolean {
  try {
    return OPENABLE_SCHEMES.has(new URL(url).protocol);
  } catch {
    return false;
  }
}

/** Opens an outside address: the host's URL opener in the desktop host, else a new tab. */
export async function openExternalLink(url: string): Promise<void> {
  try {
    if (!isOpenableAddress(url)) throw new Error(`not an openable address: ${url}`);
    if (isInsideHost()) await opener.openUrl(url);
    else window.open(url, "_blank", "noopener,noreferrer");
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
