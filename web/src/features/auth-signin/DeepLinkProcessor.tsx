import { useEffect } from "react";
import { toast } from "sonner";
import { useNavigate } from "@tanstack/react-router";
import { deepLinkRun } from "./deepLinkRun";
import { microsoftLoginDialog } from "./microsoftLoginDialogControl";
import { oauthApi } from "./oauthApi";
import { PENDING_DEEP_LINK_KEY } from "./processPendingDeepLink";
import { applyExchangeAnswer, settleAndLoadUser } from "./sessionFromExchange";
import { endSignInAttempt, isSignInPending } from "./signInAttempt";
import { isSignInLink, linkText, sessionIdOf } from "./signInLink";
import { goAfterSignIn, attachSignInRouter } from "./signInNavigation";

export const APP_DEEP_LINK_EVENT = "app-deep-link";

const failed = (description = "Please try again") => toast.error("Authentication failed", { description });

async function exchange(sessionId: string): Promise<void> {
  try {
    const answer = await oauthApi.retrieveOAuthTokens(sessionId);
    if (!answer) {
      failed();
      goAfterSignIn("/login");
      deepLinkRun.release();
      return;
    }
    await applyExchangeAnswer(answer);
    toast.success("Successfully signed in with Microsoft", { description: "Welcome back to Quorvelant" });
    endSignInAttempt();
    localStorage.removeItem(PENDING_DEEP_LINK_KEY);
    deepLinkRun.release();
    const user = await settleAndLoadUser(answer.access);
    if (user?.role === "GUEST") goAfterSignIn("/dashboard/guest");
    else goAfterSignIn("/dashboard/inbox/my-tickets", { page: 1, summary: "", view: "list" });
  } catch (error) {
    console.error("Failed to complete the sign-in link:", error);
    failed();
    goAfterSignIn("/login");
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
  const navigate = useNavigate();
  useEffect(() => attachSignInRouter(navigate as never), [navigate]);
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
