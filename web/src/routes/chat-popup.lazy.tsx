import { createLazyRoute } from "@tanstack/react-router";
import { FeaturePlaceholder } from "@/components/layout/FeaturePlaceholder";
import { ChatPopupAuthProvider } from "@/features/auth/ChatPopupAuthProvider";

export const Route = createLazyRoute("/chat-popup")({ component: ChatPopupPage });

function ChatPopupPage() {
  return (
    <ChatPopupAuthProvider>
      <FeaturePlaceholder title="Chat" />
    </ChatPopupAuthProvider>
  );
}
