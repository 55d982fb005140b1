import { memo, useState } from "react";
import { useNavigate } from "@tanstack/react-router";
import { MapPinIcon, MessageCircleIcon } from "lucide-react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { Badge } from "@/components/ui/badge";
import { cn } from "@/lib/utils";
import { hudApi } from "../hudApi";
import type { ChatActivity } from "../hudTypes";
import { QueueSign, TicketBadge, TONE_CARD, useWaitTone, WaitText } from "./QueueCardParts";

/** One waiting chat; only the first of its queue can be answered. */
export const HudChatCard = memo(function HudChatCard({
  chat,
  changed,
  firstInQueue,
}: {
  chat: ChatActivity;
  changed: boolean;
  firstInQueue: boolean;
}) {
  const navigate = useNavigate();
  const [answering, setAnswering] = useState(false);
  const tone = useWaitTone(chat.entry_time);

  const answer = async () => {
    setAnswering(true);
    try {
      await hudApi.answerChat(chat.chat_id);
      toast.success("Chat answered");
      void navigate({ to: "/dashboard/chat", search: { chatId: String(chat.chat_id) } as never });
    } catch {
      toast.error("Failed to answer chat");
    } finally {
      setAnswering(false);
    }
  };

  return (
    <div data-testid="hud-chat-card" className={cn("rounded-md border bg-card p-2 text-sm", TONE_CARD[tone])}>
      <div className="flex items-start gap-2">
        <QueueSign changed={changed}>
          <MessageCircleIcon className="size-4 text-purple-600" />
        </QueueSign>
        <div className="min-w-0 flex-1">
          <p className="truncate font-medium">{chat.client_name || "Unknown Client"}</p>
          {chat.client_email && <p className="truncate text-xs text-muted-foreground">{chat.client_email}</p>}
          {chat.client_location && (
            <p className="flex items-center gap-1 truncate text-xs text-muted-foreground">
              <MapPinIcon className="size-3" />
              {chat.client_location}
            </p>
          )}
          <WaitText since={chat.entry_time} />
        </div>
        <Button
          size="sm"
          disabled={!firstInQueue || answering}
          title={firstInQueue ? "Answer Chat" : "Other chats in this queue must be answered first"}
          onClick={answer}
        >
          Answer
        </Button>
      </div>
      <div className="mt-1 flex flex-wrap gap-1">
        {chat.queue_name && <Badge>{chat.queue_name}</Badge>}
        {chat.is_guest && <Badge title="Unregistered guest user">Guest</Badge>}
        {chat.ticket_id && <TicketBadge ticket={String(chat.ticket_id)} summary={chat.ticket_summary ?? ""} />}
      </div>
    </div>
  );
});
