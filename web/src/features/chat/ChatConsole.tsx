import { useState } from "react";
import { ArrowLeft, PanelRight } from "lucide-react";
import { Button } from "@/components/ui/button";
import { cn } from "@/lib/utils";
import { endChat } from "./chatActions";
import { ChatClientPanel } from "./ChatClientPanel";
import { ChatListPane } from "./ChatListPane";
import type { ChatRecord } from "./chatTypes";
import { ChatWithUsButton } from "./ChatWithUsButton";
import { ClosedNotice, CustomerWelcome, WaitingNotice } from "./CustomerNotices";
import { Composer } from "./Composer";
import { EndChatButton } from "./EndChatButton";
import { ExistingChatsDialog } from "./ExistingChatsDialog";
import { MessageTimeline } from "./MessageTimeline";
import { useChatConsole, type ChatConsoleModel, type ChatConsoleOptions } from "./useChatConsole";
import { useStartChat, type StartChatFlow } from "./useStartChat";

const PANE_WIDTH = "w-[350px]";

function useDetailsPanel(model: ChatConsoleModel) {
  const overlayLayout = model.layout !== "full";
  const [sideOpen, setSideOpen] = useState(true);
  const [overlayOpen, setOverlayOpen] = useState(false);
  const [lastOverlayLayout, setLastOverlayLayout] = useState(overlayLayout);
  // Leaving the overlay layouts closes the overlay.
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

interface ConversationProps {
  model: ChatConsoleModel;
  chat: ChatRecord;
  details: ReturnType<typeof useDetailsPanel>;
  flow: StartChatFlow;
}

function Conversation({ model, chat, details, flow }: ConversationProps) {
  const { controller, state, user, customer, layout, composerRef } = model;
  const [text, setText] = useState("");
  const full = layout === "full";
  const send = () => {
    if (controller.send(text)) setText("");
  };
  const changeText = (next: string) => {
    setText(next);
    controller.typing.changed(next, chat.id);
  };
  const ownsChat = customer ? !chat.is_closed : chat.member?.uuid !== undefined && chat.member.uuid === user?.uuid;
  const mayEnd = !chat.is_closed && (customer || ownsChat);
  const waiting = customer && !chat.is_answered && !chat.is_closed;

  return (
    <div className="flex h-full min-h-0 flex-col">
      <header className="flex items-center gap-2 border-b px-3 py-2">
        {layout === "condensed" && (
          <Button size="icon" variant="ghost" aria-label="Back to List" onClick={() => controller.deselect()}>
            <ArrowLeft aria-hidden />
          </Button>
        )}
        <h2 className="truncate font-semibold">{customer ? "Support Chat" : chat.client?.name || "Unknown User"}</h2>
        <div className="ml-auto flex items-center gap-2">
          {mayEnd && <EndChatButton showText={full} onConfirm={() => void endChat(controller, chat.id)} />}
          {!customer && (
            <Button size="icon" variant="ghost" aria-label="Client details" aria-pressed={details.open} onClick={details.toggle}>
              <PanelRight aria-hidden />
            </Button>
          )}
        </div>
      </header>
      <MessageTimeline
        chatId={chat.id}
        messages={state.messages}
        typing={state.typing[chat.id] ?? []}
        myEmail={user?.email}
        after={waiting ? <WaitingNotice position={state.queuePosition} /> : undefined}
      />
      {customer && chat.is_closed ? (
        <ClosedNotice chat={chat} flow={flow} />
      ) : ownsChat ? (
        <Composer text={text} onTextChange={changeText} onSend={send} textareaRef={composerRef} />
      ) : null}
    </div>
  );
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

  const list = (
    <ChatListPane
      model={model}
      customerName={customer ? ownName : undefined}
      headerStart={customer ? <ChatWithUsButton flow={flow} /> : null}
    />
  );
  const conversation = chat ? (
    <Conversation key={chat.id} model={model} chat={chat} details={details} flow={flow} />
  ) : customer ? (
    <CustomerWelcome flow={flow} />
  ) : (
    <div className="flex h-full items-center justify-center text-muted-foreground">Select a conversation to start chatting</div>
  );
  const panel = chat && !customer && details.open && <ChatClientPanel chat={chat} />;

  return (
    <div data-testid="chat-console" className="flex h-full min-h-0 w-full overflow-hidden">
      {(!condensed || !chat) && <div className={cn("h-full shrink-0 border-r", condensed ? "w-full" : PANE_WIDTH)}>{list}</div>}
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
