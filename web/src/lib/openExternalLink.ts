import { toast } from "sonner";
import { openExternalAddress } from "@/lib/host";

/** Opens an outside address (the host's URL opener in the desktop host, else a new tab); a failure is toasted. */
export async function openExternalLink(url: string): Promise<void> {
  try {
    await openExternalAddress(url);
  } catch (error) {
    console.error("Error opening link:", error);
    toast.error("Failed to open link");
  }
}
