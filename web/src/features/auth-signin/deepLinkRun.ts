import { toast } from "sonner";
import { microsoftLoginDialog } from "./microsoftLoginDialogControl";

const GUARD_MS = 90_000;

// One busy flag and one set of handled ids for the page, shared by the link processors.
let busy = false;
let guardTimer: ReturnType<typeof setTimeout> | null = null;
const handledIds = new Set<string>();

export const deepLinkRun = {
  get busy() {
    return busy;
  },
  /** Takes the flag and arms the 90-second guard; false when a run is already going. */
  begin(): boolean {
    if (busy) return false;
    busy = true;
    guardTimer = setTimeout(() => {
      guardTimer = null;
      busy = false;
      microsoftLoginDialog.set(false);
      toast.error("Authentication timeout", { description: "Processing took too long. Please try again." });
    }, GUARD_MS);
    return true;
  },
  /** Clears the timer and the flag. */
  clear(): void {
    if (guardTimer) clearTimeout(guardTimer);
    guardTimer = null;
    busy = false;
  },
  /** Ends the run: timer and flag cleared, dialog closed. */
  release(): void {
    deepLinkRun.clear();
    microsoftLoginDialog.set(false);
  },
  /** Marks an id as handled; false when it was handled before. */
  claim(sessionId: string): boolean {
    if (handledIds.has(sessionId)) return false;
    handledIds.add(sessionId);
    return true;
  },
  resetForTests(): void {
    deepLinkRun.clear();
    handledIds.clear();
  },
};
