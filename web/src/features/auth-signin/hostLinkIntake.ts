import { toast } from "sonner";
import { isInsideHost, listen } from "@/lib/host";
import { microsoftLoginDialog } from "./microsoftLoginDialogControl";
import { PENDING_DEEP_LINK_KEY, processPendingDeepLink } from "./processPendingDeepLink";
import { isSignInPending } from "./signInAttempt";
import { isSignInLink, linkText } from "./signInLink";

export const HOST_DEEP_LINK_EVENT = "deep-link";

/** Takes one "deep-link" payload from the host. */
export function takeHostDeepLink(payload: unknown): void {
  const link = linkText(payload);
  if (link === null) return;
  if (isSignInLink(link)) {
    if (link === localStorage.getItem(PENDING_DEEP_LINK_KEY)) return;
    if (!isSignInPending()) {
      console.warn("Ignoring a sign-in link: no sign-in was started by this app");
      return;
    }
    localStorage.setItem(PENDING_DEEP_LINK_KEY, link);
    microsoftLoginDialog.set(true, true);
    toast.info("Authentication received", { description: "Processing Microsoft sign-in...", duration: 2000 });
    void processPendingDeepLink();
  }
  window.dispatchEvent(new CustomEvent("app-deep-link", { detail: payload }));
}

let installed = false;

/** Listens to the host's deep links once per page. */
export async function installHostLinkIntake(): Promise<void> {
  if (installed || !isInsideHost()) return;
  installed = true;
  try {
    await listen(HOST_DEEP_LINK_EVENT, (event) => takeHostDeepLink(event.payload));
  } catch (error) {
    installed = false;
    console.error("Failed to set up deep link listener:", error);
  }
}
