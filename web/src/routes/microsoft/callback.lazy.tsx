import { createLazyRoute } from "@tanstack/react-router";
import { MicrosoftCallbackPage } from "@/features/auth-signin/MicrosoftCallbackPage";

export const Route = createLazyRoute("/microsoft/callback")({ component: MicrosoftSignInPage });

function MicrosoftSignInPage() {
  const raw = new URLSearchParams(window.location.search).get("session_id");
  return <MicrosoftCallbackPage sessionId={raw ?? undefined} />;
}
