import { createLazyRoute } from "@tanstack/react-router";
import { FeaturePlaceholder } from "@/components/layout/FeaturePlaceholder";

export const Route = createLazyRoute("/dashboard/chat")({ component: ChatPage });

function ChatPage() {
  return <FeaturePlaceholder title="Chat" />;
}
