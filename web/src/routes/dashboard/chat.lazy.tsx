import { createLazyRoute, getRouteApi } from "@tanstack/react-router";
import { useAvailableWidth } from "@/components/layout/AvailableWidthProvider";
import { ChatConsole } from "@/features/chat/ChatConsole";
import type { ChatPageSearch } from "../searchParams";

export const Route = createLazyRoute("/dashboard/chat")({ component: ChatPage });

const route = getRouteApi("/dashboard/chat");

function ChatPage() {
  const { chatId, tab } = route.useSearch() as ChatPageSearch;
  const { availableWidth } = useAvailableWidth();
  return <ChatConsole chatId={chatId} tab={tab} availableWidth={availableWidth} popup={false} />;
}
