import { createLazyRoute, getRouteApi } from "@tanstack/react-router";
import { TooltipProvider } from "@/components/ui/tooltip";
import { ChatPopupAuthProvider } from "@/features/auth/ChatPopupAuthProvider";
import { ChatConsole } from "@/features/chat/ChatConsole";
import { useWindowWidth } from "@/features/chat/useWindowWidth";

export const Route = createLazyRoute("/chat-popup")({ component: ChatPopupPage });

const route = getRouteApi("/chat-popup");

function ChatPopupPage() {
  const { chatId } = route.useSearch() as { chatId?: number };
  const width = useWindowWidth();
  return (
    <ChatPopupAuthProvider>
      <TooltipProvider delayDuration={300}>
        <div className="h-screen w-screen">
          <ChatConsole chatId={chatId} availableWidth={width} popup />
        </div>
      </TooltipProvider>
    </ChatPopupAuthProvider>
  );
}
