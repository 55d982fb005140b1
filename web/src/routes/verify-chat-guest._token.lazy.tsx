import { createLazyRoute, useParams } from "@tanstack/react-router";
import { GuestVerificationPage } from "@/features/auth-signin/GuestVerificationPage";

export const Route = createLazyRoute("/verify-chat-guest/$token")({ component: ChatGuestVerificationPage });

function ChatGuestVerificationPage() {
  const { token } = useParams({ strict: false }) as { token: string };
  return <GuestVerificationPage token={token} />;
}
