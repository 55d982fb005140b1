import { useMemo, useState } from "react";
import { Button } from "@/components/ui/button";
import { useSessionSelector } from "@/lib/session/sessionStore";
import { useDraft, useDraftWriter } from "@/lib/useDraft";
import { joinChat } from "./chatActions";
import { ChatHeader } from "./ChatHeader";
import type { ChatRecord, TypingUser } from "./chatTypes";
import { Composer } from "./Composer";
import { ClosedNotice, WaitingNotice } from "./CustomerNotices";
import { isGuestLikeClient } from "./guestClient";
import { ManageTemplatesDialog } from "./ManageTemplatesDialog";
import { MessageTimeline } from "./MessageTimeline";
import { StaffComposer } from "./StaffComposer";
import { mayTakeChat } from "./takeRules";
import type { ChatConsoleModel } from "./useChatConsole";
import type { StartChatFlow } from "./useStartChat";
import { UnverifiedBanner } from "./VerificationStatus";

// One empty list for every chat nobody types in, so the timeline sees no change while the composer is typed in.
const NOBODY_TYPING: TypingUser[] = [];

interface Props {
  model: ChatConsoleModel;
  chat: ChatRecord;
  detailsOpen: boolean;
  onToggleDetails: () => void;
  flow: StartChatFlow;
}

/** The box the user writes in; it alone follows the draft, so a keystroke renders it and not the conversation. */
function DraftComposer({
  model,
  chat,
  staff,
  templatesVersion,
  onEditTemplates,
}: {
  model: ChatConsoleModel;
  chat: ChatRecord;
  staff: boolean;
  templatesVersion: number;
  onEditTemplates: () => void;
}) {
  const { controller, composerRef } = model;
  const [text, setText] = useDraft(`chat:${chat.id}`);
  const send = () => {
    if (controller.send(text)) setText("");
  };
  const changeText = (next: string) => {
    setText(next);
    controller.typing.changed(next, chat.id);
  };
  if (!staff) return <Composer text={text} onTextChange={changeText} onSend={send} textareaRef={composerRef} />;
  return (
    <StaffComposer
      controller={controller}
      chat={chat}
      text={text}
      onTextChange={changeText}
      onSend={send}
      textareaRef={composerRef}
      templatesVersion={templatesVersion}
      onEditTemplates={onEditTemplates}
    />
  );
}

/** The selected chat: header, messages and whatever the user may write with. */
export function Conversation({ model, chat, detailsOpen, onToggleDetails, flow }: Props) {
  const { controller, state, user, customer } = model;
  const myQueues = useSessionSelector((auth) => auth.chatQueue.queues);
  const setText = useDraftWriter(`chat:${chat.id}`);
  const [templatesOpen, setTemplatesOpen] = useState(false);
  const [templatesVersion, setTemplatesVersion] = useState(0);

  const closeTemplates = (open: boolean) => {
    setTemplatesOpen(open);
    if (!open) setText((current) => (current.startsWith("!") ? current.slice(1) : current));
  };

  const ownsChat = customer ? true : Boolean(user?.uuid) && chat.member?.uuid === user?.uuid;
  const mayTake =
    !customer &&
    mayTakeChat(
      chat,
      user?.uuid,
      myQueues.map((queue) => queue.queue_id),
    );
  const waiting = customer && !chat.is_answered && !chat.is_closed;
  const unverified = !customer && !chat.is_closed && isGuestLikeClient(chat.client) && !chat.client_verified;
  const banner = useMemo(
    () => (unverified ? <UnverifiedBanner allowed={chat.verification_allowed} /> : undefined),
    [unverified, chat.verification_allowed],
  );
  const after = useMemo(() => (waiting ? <WaitingNotice position={state.queuePosition} /> : undefined), [waiting, state.queuePosition]);

  let footer = null;
  if (customer)
    footer = chat.is_closed ? (
      <ClosedNotice chat={chat} flow={flow} />
    ) : (
      <DraftComposer model={model} chat={chat} staff={false} templatesVersion={templatesVersion} onEditTemplates={() => {}} />
    );
  else if (mayTake) {
    footer = (
      <div className="flex justify-center border-t p-3">
        <Button onClick={() => void joinChat(controller, chat.id)}>Join Chat</Button>
      </div>
    );
  } else if (ownsChat) {
    footer = (
      <DraftComposer model={model} chat={chat} staff templatesVersion={templatesVersion} onEditTemplates={() => setTemplatesOpen(true)} />
    );
  }

  return (
    <div className="flex h-full min-h-0 flex-col">
      <ChatHeader
        model={model}
        chat={chat}
        ownsChat={ownsChat}
        detailsOpen={detailsOpen}
        onToggleDetails={onToggleDetails}
        onOpenTemplates={() => setTemplatesOpen(true)}
      />
      <MessageTimeline
        chatId={chat.id}
        messages={state.messages}
        typing={state.typing[chat.id] ?? NOBODY_TYPING}
        myEmail={user?.email}
        banner={banner}
        after={after}
      />
      {footer}
      {!customer && (
        <ManageTemplatesDialog
          open={templatesOpen}
          onOpenChange={closeTemplates}
          onChanged={() => setTemplatesVersion((version) => version + 1)}
        />
      )}
    </div>
  );
}
