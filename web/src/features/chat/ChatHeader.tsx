import { ArrowLeft, FileText, PanelRight, PhoneIncoming } from "lucide-react";
import { Button } from "@/components/ui/button";
import { Tooltip } from "@/components/ui/tooltip";
import { answerChat, endChat } from "./chatActions";
import { ChatTags } from "./ChatTags";
import type { ChatRecord } from "./chatTypes";
import { EndChatButton } from "./EndChatButton";
import { isGuestLikeClient } from "./guestClient";
import { sendVerification } from "./staffActions";
import { answerTooltip } from "./takeRules";
import { TransferPopover } from "./TransferPopover";
import type { ChatConsoleModel } from "./useChatConsole";
import { VerificationStatus } from "./VerificationStatus";

interface Props {
  model: ChatConsoleModel;
  chat: ChatRecord;
  ownsChat: boolean;
  detailsOpen: boolean;
  onToggleDetails: () => void;
  onOpenTemplates: () => void;
}

export function ChatHeader({ model, chat, ownsChat, detailsOpen, onToggleDetails, onOpenTemplates }: Props) {
  const { controller, state, customer, layout } = model;
  const full = layout === "full";
  const open = !chat.is_closed;
  const answer = answerTooltip(state.queuePosition);
  return (
    <header className="flex flex-wrap items-center gap-2 border-b px-3 py-2">
      {layout === "condensed" && (
        <Button size="icon" variant="ghost" aria-label="Back to List" onClick={() => controller.deselect()}>
          <ArrowLeft aria-hidden />
        </Button>
      )}
      <div className="flex min-w-40 flex-1 basis-40 flex-col gap-1">
        <div className="flex items-center gap-2">
          <h2 className="truncate font-semibold">{customer ? "Support Chat" : chat.client?.name || "Unknown User"}</h2>
          {!customer && isGuestLikeClient(chat.client) && (
            <VerificationStatus
              chat={chat}
              sending={state.sendingVerification}
              showText={full}
              onSend={() => void sendVerification(controller, chat.id)}
            />
          )}
        </div>
        {!customer && <ChatTags tags={chat.tags} />}
      </div>
      <div className="ml-auto flex shrink-0 flex-wrap items-center justify-end gap-2">
        {!customer && !chat.is_answered && open && (
          <Tooltip label={answer.tooltip} side="bottom">
            <span>
              <Button size="sm" disabled={!answer.enabled} aria-label="Answer Chat" onClick={() => void answerChat(controller, chat.id)}>
                <PhoneIncoming aria-hidden />
                {full && "Answer Chat"}
              </Button>
            </span>
          </Tooltip>
        )}
        {!customer && ownsChat && open && <TransferPopover chatId={chat.id} showText={full} />}
        {!customer && (
          <Button size="sm" variant="outline" title="Manage Templates" aria-label="Templates" onClick={onOpenTemplates}>
            <FileText aria-hidden />
            {full && "Templates"}
          </Button>
        )}
        {open && (customer || ownsChat) && <EndChatButton showText={full} onConfirm={() => void endChat(controller, chat.id)} />}
        {!customer && (
          <Button size="icon" variant="ghost" aria-label="Client details" aria-pressed={detailsOpen} onClick={onToggleDetails}>
            <PanelRight aria-hidden />
          </Button>
        )}
      </div>
    </header>
  );
}
