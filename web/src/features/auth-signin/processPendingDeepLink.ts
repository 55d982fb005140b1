import { toast } from "sonner";
import { deepLinkRun } from "./deepLinkRun";
import { homeForRole } from "./returnTarget";
import { applyExchangeAnswer, settleAndLoadUser } from "./sessionFromExchange";
import { oauthApi } from "./oauthApi";
import { endSignInAttempt } from "./signInAttempt";
import { sessionIdOf } from "./signInLink";
import { goAfterSignIn } from "./signInNavigation";

export const PENDING_DEEP_LINK_KEY = "pendingDeepLink";

const failed = () => toast.error("Authentication failed", { description: "Please try again" });

/** Completes the sign-in link that the host intake stored. */
export async function processPendingDeepLink(): Promise<void> {
  const link = localStorage.getItem(PENDING_DEEP_LINK_KEY);
  if (!link || !deepLinkRun.begin()) return;
  let sessionId: string | null;
  try {
    sessionId = sessionIdOf(link);
  } catch (error) {
    console.error("Failed to parse the sign-in link:", error);
    deepLinkRun.clear();
    return;
  }
  if (!sessionId || !deepLinkRun.claim(sessionId)) {
    deepLinkRun.release();
    return;
  }
  try {
    const answer = await oauthApi.retrieveOAuthTokens(sessionId);
    if (!answer) {
      failed();
      deepLinkRun.release();
      return;
    }
    await applyExchangeAnswer(answer);
    endSignInAttempt();
    localStorage.removeItem(PENDING_DEEP_LINK_KEY);
    deepLinkRun.release();
    const user = await settleAndLoadUser(answer.access);
    goAfterSignIn(homeForRole(user?.role === "GUEST" ? "GUEST" : undefined));
    toast.success("Successfully signed in with Microsoft", { description: "Welcome back to Quorvelant" });
  } catch (error) {
    console.error("Failed to complete the sign-in link:", error);
    failed();
    deepLinkRun.release();
  }
}
