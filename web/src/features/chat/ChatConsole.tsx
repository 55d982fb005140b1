import { SectionBoundary } from "@/components/SectionBoundary";
import { useState } from "react";
import { cn } from "@/lib/utils";
import { AgentsList } from "./AgentsList";
import { ChatClientPanel } from "./ChatClientPanel";
import { ChatListPane } from "./ChatListPane";
import { ChatWithUsButton } from "./ChatWithUsButton";
import { Conversation } from "./Conversation";
import { CustomerWelcome } from "./CustomerNotices";
import { ExistingChatsDialog } from "./ExistingChatsDialog";
import { QueueSignInControl } from "./QueueSignInControl";
import { useChatConsole, type ChatConsoleModel, type ChatConsoleOptions } from "./useChatConsole";
import { useStartChat } from "./useStartChat";

const PANE_WIDTH = "w-[350px]";

/** In "full" the details sit beside the conversation, open at first; elsewhere they cover it when asked for. */
function useDetailsPanel(model: ChatConsoleModel) {
  const overlayLayout = model.layout !== "full";
  const [sideOpen, setSideOpen] = useState(true);
  const [overlayOpen, setOverlayOpen] = useState(false);
  const [lastOverlayLayout, setLastOverlayLayout] = useState(overlayLayout);
  if (lastOverlayLayout !== overlayLayout) {
    setLastOverlayLayout(overlayLayout);
    if (!overlayLayout) setOverlayOpen(false);
  }
  return {
    overlay: overlayLayout,
    open: overlayLayout ? overlayOpen : sideOpen,
    toggle: () => (overlayLayout ? setOverlayOpen((open) => !open) : setSideOpen((open) => !open)),
  };
}

/** The live-chat page: the list, the conversation and, for staff, the client's details. */
export function ChatConsole(options: ChatConsoleOptions) {
  const model = useChatConsole(options);
  const { controller, state, user, customer, layout } = model;
  const flow = useStartChat(controller);
  const details = useDetailsPanel(model);
  const chat = controller.store.chat(state.selectedId);
  const condensed = layout === "condensed";
  const ownName = `${user?.first_name ?? ""} ${user?.last_name ?? ""}`.trim() || (user?.username as string | undefined) || "Support Chat";

  const list = customer ? (
    <ChatListPane model={model} customerName={ownName} headerStart={<ChatWithUsButton flow={flow} />} />
  ) : (
    <ChatListPane
      model={model}
      headerStart={<QueueSignInControl onChanged={() => void controller.loadAgents()} />}
      footer={
        <SectionBoundary label="The agents list">
          <AgentsList agents={state.agents} />
        </SectionBoundary>
      }
    />
  );
  const conversation = chat ? (
    <SectionBoundary label="The conversation" resetKey={chat.id} className="m-4">
      <Conversation key={chat.id} model={model} chat={chat} detailsOpen={details.open} onToggleDetails={details.toggle} flow={flow} />
    </SectionBoundary>
  ) : customer ? (
    <CustomerWelcome flow={flow} />
  ) : (
    <div className="flex h-full items-center justify-center text-muted-foreground">Select a conversation to start chatting</div>
  );
  const panel = chat && !customer && details.open && (
    <SectionBoundary label="The client details" resetKey={chat.id} className="m-4">
      <ChatClientPanel chat={chat} />
    </SectionBoundary>
  );

  return (
    <div data-testid="chat-console" className="flex h-full min-h-0 w-full overflow-hidden">
      {(!condensed || !chat) && (
        <div className={cn("h-full shrink-0 border-r", condensed ? "w-full" : PANE_WIDTH)}>
          <SectionBoundary label="The chat list" className="m-4">
            {list}
          </SectionBoundary>
        </div>
      )}
      {(!condensed || chat) && (
        <div className="relative h-full min-w-0 flex-1">
          {conversation}
          {panel && details.overlay && <div className="absolute inset-0 z-30 bg-background">{panel}</div>}
        </div>
      )}
      {panel && !details.overlay && <div className={cn("h-full shrink-0 border-l", PANE_WIDTH)}>{panel}</div>}
      <ExistingChatsDialog flow={flow} />
    </div>
  );
}
