import { useEffect, useRef, useState } from "react";
import { store } from "@/lib/store";
import { setAuthType } from "@/lib/session/authSlice";
import { Spinner } from "@/components/ui/spinner";
import { isInsideHost } from "@/lib/host";
import { pageNavigation } from "@/lib/navigation";
import { oauthApi } from "./oauthApi";
import { homeForRole, sameOriginPath } from "./returnTarget";
import { applyExchangeAnswer, loadSignedInUser } from "./sessionFromExchange";
import { AUTH_REDIRECT_KEY } from "./signInFlow";
import { endSignInAttempt } from "./signInAttempt";

/** The saved return target, if it is a path of this origin. */
function takeReturnTarget(): string | null {
  const saved = localStorage.getItem(AUTH_REDIRECT_KEY);
  localStorage.removeItem(AUTH_REDIRECT_KEY);
  return sameOriginPath(saved);
}

/** The browser's return from the back end's Microsoft sign-in. */
export function MicrosoftCallbackPage({ sessionId }: { sessionId: string | undefined }) {
  const started = useRef(false);
  const [failure, setFailure] = useState<string | null>(null);
  useEffect(() => {
    if (started.current) return;
    started.current = true;
    (async () => {
      try {
        if (sessionId) await applyExchangeAnswer(await oauthApi.retrieveOAuthTokens(sessionId));
        else store.dispatch(setAuthType("session"));
      } catch (error) {
        setFailure(error instanceof Error && error.message ? error.message : "Authentication failed");
        setTimeout(() => pageNavigation.load("/login"), 3000);
        return;
      }
      endSignInAttempt();
      const target = takeReturnTarget();
      const user = await loadSignedInUser();
      pageNavigation.load(target ?? (user ? homeForRole(user.role) : "/dashboard/support"));
    })();
  }, [sessionId]);

  if (failure !== null) {
    return (
      <div role="alert" className="flex min-h-full flex-col items-center justify-center gap-2 p-6 text-center">
        <h1 className="text-xl font-semibold">Authentication Error</h1>
        <p>{failure}</p>
        <p className="text-sm text-muted-foreground">Redirecting to login page...</p>
      </div>
    );
  }
  return (
    <div className="flex min-h-full flex-col items-center justify-center gap-3 p-6 text-center">
      <h1 className="text-xl font-semibold">Completing Sign In</h1>
      <Spinner />
      <p className="text-sm text-muted-foreground">
        {isInsideHost() ? "Please wait while we return you to the app..." : "Please wait while we complete your sign in..."}
      </p>
    </div>
  );
}
