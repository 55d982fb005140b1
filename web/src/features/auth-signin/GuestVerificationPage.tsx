import { useEffect, useRef, useState } from "react";
import { useNavigate } from "@tanstack/react-router";
import { Button } from "@/components/ui/button";
import { Spinner } from "@/components/ui/spinner";
import { sleep } from "@/lib/utils";
import { signInApi } from "./signInApi";
import { Wordmark } from "./Wordmark";

type Outcome = "waiting" | "verified" | "failed";

/** Confirms a chat guest's e-mail address from the link in the verification e-mail. */
export function GuestVerificationPage({ token }: { token: string }) {
  const navigate = useNavigate();
  const [outcome, setOutcome] = useState<Outcome>("waiting");
  const started = useRef(false);
  useEffect(() => {
    if (started.current) return;
    started.current = true;
    (async () => {
      await sleep(1000);
      try {
        setOutcome((await signInApi.verifyGuest(token)).success === true ? "verified" : "failed");
      } catch {
        setOutcome("failed");
      }
    })();
  }, [token]);

  return (
    <div className="flex min-h-full flex-col items-center justify-center gap-6 p-6 text-center">
      <Wordmark />
      {outcome === "waiting" && (
        <div className="flex flex-col items-center gap-2">
          <Spinner />
          <p>Verifying your email...</p>
        </div>
      )}
      {outcome === "verified" && (
        <div className="flex max-w-md flex-col items-center gap-3">
          <h1 className="text-2xl font-semibold">Email Verified Successfully!</h1>
          <p>You're all set! You can close this tab and return to your support chat.</p>
          <p className="text-sm text-muted-foreground">
            Jexa Clients, want to avoid this process when you chat with us? Next time, use our Quorvelant app!
          </p>
          <Button variant="outline" onClick={() => void navigate({ to: "/login" })}>
            <Wordmark className="text-base" />
          </Button>
        </div>
      )}
      {outcome === "failed" && (
        <div className="flex max-w-md flex-col items-center gap-3">
          <h1 className="text-2xl font-semibold">Email Verification Failed</h1>
          <p>
            Uh oh! Looks like the verification link is invalid or has expired. Please reach out to your support agent to request a new
            verification link.
          </p>
          <p className="text-sm text-muted-foreground">You can close this tab and return to your chat.</p>
        </div>
      )}
      <footer className="text-xs text-muted-foreground">© {new Date().getFullYear()} Quorvelant</footer>
    </div>
  );
}
