import { useEffect } from "react";
import { toast } from "sonner";
import { pageNavigation } from "@/lib/navigation";
import { sleep } from "@/lib/utils";
import { installHostLinkIntake } from "./hostLinkIntake";
import { oauthApi } from "./oauthApi";
import { PENDING_DEEP_LINK_KEY } from "./processPendingDeepLink";
import { applyExchangeAnswer, loadSignedInUser } from "./sessionFromExchange";
import { endSignInAttempt, isSignInPending } from "./signInAttempt";
import { sessionIdOf } from "./signInLink";

const ownHandledIds = new Set<string>();

const roleHome = (role: string | undefined) =>
  role === "GUEST" ? "/dashboard/guest" : role ? "/dashboard/inbox/my-tickets" : "/dashboard/support";

/** A sign-in link left by an earlier page life that did not finish. */
export async function finishStoredSignInLink(): Promise<void> {
  const link = localStorage.getItem(PENDING_DEEP_LINK_KEY);
  if (!link) return;
  localStorage.removeItem(PENDING_DEEP_LINK_KEY);
  if (!isSignInPending()) {
    console.warn("Ignoring a stored sign-in link: no sign-in was started by this app");
    return;
  }
  let sessionId: string | null;
  try {
    sessionId = sessionIdOf(link);
  } catch (error) {
    console.error("Dropping a stored sign-in link that does not parse:", error);
    return;
  }
  if (!sessionId || ownHandledIds.has(sessionId)) return;
  ownHandledIds.add(sessionId);
  try {
    const answer = await oauthApi.retrieveOAuthTokens(sessionId);
    if (!answer?.access || !answer.refresh) {
      toast.error("Authentication failed", { description: "Please try again" });
      return;
    }
    await applyExchangeAnswer({ access: answer.access, refresh: answer.refresh });
    endSignInAttempt();
    await sleep(100);
    const user = await loadSignedInUser();
    if (user) pageNavigation.load(roleHome(user.role));
    else {
      await applyExchangeAnswer({ user: answer.user, companies: answer.companies });
      pageNavigation.load("/dashboard/support");
    }
  } catch (error) {
    console.error("Failed to finish the stored sign-in link:", error);
    toast.error("Authentication failed", { description: "Please try again" });
  }
}

/** Mounted once beside the router: the host's link intake and a left-over sign-in link. */
export function GlobalDeepLinkHandler() {
  useEffect(() => {
    void installHostLinkIntake();
    void finishStoredSignInLink();
  }, []);
  return null;
}
