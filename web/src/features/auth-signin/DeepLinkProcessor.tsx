import { useEffect } from "react";
import { toast } from "sonner";
import { pageNavigation } from "@/lib/navigation";
import { deepLinkRun } from "./deepLinkRun";
import { microsoftLoginDialog } from "./microsoftLoginDialogControl";
import { oauthApi } from "./oauthApi";
import { PENDING_DEEP_LINK_KEY } from "./processPendingDeepLink";
import { applyExchangeAnswer, settleAndLoadUser } from "./sessionFromExchange";
import { endSignInAttempt, isSignInPending } from "./signInAttempt";
import { isSignInLink, linkText, sessionIdOf } from "./signInLink";

export const APP_DEEP_LINK_EVENT = "app-deep-link";
const TICKETS_AFTER_SIGN_IN = "/dashboard/inbox/my-tickets?page=1&summary=&view=list";

const failed = (description = "Please try again") => toast.error("Authentication failed", { description });

async function exchange(sessionId: string): Promise<void> {
  try {
    const answer = await oauthApi.retrieveOAuthTokens(sessionId);
    if (!answer) {
      failed();
      pageNavigation.load("/login");
      deepLinkRun.release();
      return;
    }
    await applyExchangeAnswer(answer);
    toast.success("Successfully signed in with Microsoft", { description: "Welcome back to Quorvelant" });
    endSignInAttempt();
    localStorage.removeItem(PENDING_DEEP_LINK_KEY);
    deepLinkRun.release();
    const user = await settleAndLoadUser(answer.access);
    pageNavigation.load(user?.role === "GUEST" ? "/dashboard/guest" : TICKETS_AFTER_SIGN_IN);
  } catch (error) {
    console.error("Failed to complete the sign-in link:", error);
    failed();
    pageNavigation.load("/login");
    deepLinkRun.release();
  }
}

/** Handles one link; exported for the tests. */
export async function handleAppDeepLink(link: string): Promise<void> {
  if (isSignInLink(link) && !isSignInPending()) {
    console.warn("Ignoring a sign-in link: no sign-in was started by this app");
    return;
  }
  if (!deepLinkRun.begin()) return;
  if (!isSignInLink(link)) {
    deepLinkRun.clear();
    return;
  }
  let sessionId: string | null;
  try {
    sessionId = sessionIdOf(link);
  } catch {
    failed("Invalid URL format");
    deepLinkRun.release();
    return;
  }
  if (!sessionId) {
    failed("No session ID provided");
    deepLinkRun.release();
    return;
  }
  if (!deepLinkRun.claim(sessionId)) {
    deepLinkRun.release();
    return;
  }
  await exchange(sessionId);
}

/** Mounted with every top-level page: finishes a stored sign-in link and takes new ones. */
export function DeepLinkProcessor() {
  useEffect(() => {
    const stored = localStorage.getItem(PENDING_DEEP_LINK_KEY);
    if (stored && !deepLinkRun.busy) {
      microsoftLoginDialog.set(true, true);
      void handleAppDeepLink(stored);
    }
    const onLink = (event: Event) => {
      const link = linkText((event as CustomEvent).detail);
      if (link) void handleAppDeepLink(link);
    };
    window.addEventListener(APP_DEEP_LINK_EVENT, onLink);
    return () => window.removeEventListener(APP_DEEP_LINK_EVENT, onLink);
  }, []);
  return null;
}
