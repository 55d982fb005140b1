import { useEffect, useRef } from "react";
import { toast } from "sonner";
import { IOS_PENDING_DEEP_LINK_KEY } from "./iosAuthService";
import { oauthApi } from "./oauthApi";
import { applyExchangeAnswer, loadSignedInUser } from "./sessionFromExchange";
import { goToReturnTarget } from "./signInFlow";
import { endSignInAttempt, isSignInPending } from "./signInAttempt";
import { linkText, looksLikeSignInLink } from "./signInLink";

/** iOS: completes the sign-in link that the web-authentication session handed back. */
export function IosSignInCompletion({ onBusyChange }: { onBusyChange: (busy: boolean) => void }) {
  const busy = useRef(onBusyChange);
  busy.current = onBusyChange;
  useEffect(() => {
    const handle = async (link: string) => {
      if (!looksLikeSignInLink(link)) return;
      const sessionId = new URL(link).searchParams.get("session_id");
      if (!sessionId) return;
      if (!isSignInPending()) {
        console.warn("Ignoring a sign-in link: no sign-in was started by this app");
        return;
      }
      localStorage.removeItem(IOS_PENDING_DEEP_LINK_KEY);
      busy.current(true);
      const answer = await oauthApi.retrieveOAuthTokens(sessionId);
      if (!answer) {
        toast.error("Authentication failed", { description: "Please try again" });
        busy.current(false);
        return;
      }
      await applyExchangeAnswer(answer);
      endSignInAttempt();
      toast.success("Successfully signed in with Microsoft", { description: "Welcome to Quorvelant" });
      const user = await loadSignedInUser();
      goToReturnTarget(user?.role ?? answer.user?.role);
    };
    const run = (link: string) =>
      handle(link).catch((error) => {
        console.error("iOS sign-in completion failed:", error);
        busy.current(false);
      });
    const stored = localStorage.getItem(IOS_PENDING_DEEP_LINK_KEY);
    if (stored) void run(stored);
    const onLink = (event: Event) => {
      const link = linkText((event as CustomEvent).detail);
      if (link) void run(link);
    };
    window.addEventListener("app-deep-link", onLink);
    return () => window.removeEventListener("app-deep-link", onLink);
  }, []);
  return null;
}
