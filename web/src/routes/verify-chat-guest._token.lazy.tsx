import { createLazyRoute } from "@tanstack/react-router";
import { FeaturePlaceholder } from "@/components/layout/FeaturePlaceholder";

export const Route = createLazyRoute("/verify-chat-guest/$token")({ component: ChatGuestVerificationPage });

function ChatGuestVerificationPage() {
  return (
    <FeaturePlaceholder title="Chat Guest Verification" />
  );
}
