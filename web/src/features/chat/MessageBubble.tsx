import { memo } from "react";
import { format } from "date-fns";
import { Avatar } from "@/components/ui/avatar";
import { cn } from "@/lib/utils";
import type { ChatMessage } from "./chatTypes";
import { MessageText } from "./MessageText";
import { initialsOf } from "./typingText";

interface Props {
  message: ChatMessage;
  own: boolean;
  /** The last of a run from one sender shows its time; the others on hover. */
  lastOfRun: boolean;
}

/** One message; formatted once, and again only when the message itself changes. */
export const MessageBubble = memo(function MessageBubble({ message, own, lastOfRun }: Props) {
  if (message.message_type === "system") {
    return (
      <p data-testid="system-message" className="py-1 text-center text-xs text-muted-foreground">
        {message.text}
      </p>
    );
  }
  const time = format(message.timestamp, "h:mm a");
  const slideIn = !own || message.optimistic ? "animate-[slide-in-up_0.3s_ease-out]" : "";
  return (
    <div className={cn("group flex items-end gap-2", own ? "justify-end" : "justify-start", slideIn)}>
      {!own && <Avatar fallback={initialsOf(message.sender.name)} className="size-7" />}
      <div className={cn("flex max-w-[80%] flex-col", own ? "items-end" : "items-start")}>
        <div
          data-testid="message-bubble"
          className={cn(
            "rounded-2xl px-3 py-2 text-sm",
            own ? "bg-blue-600 text-white" : "bg-muted",
            message.failed && "opacity-60 ring-1 ring-destructive",
          )}
        >
          <MessageText text={message.text} />
        </div>
        <span className={cn("px-1 text-[10px] text-muted-foreground", !lastOfRun && "hidden group-hover:inline")}>
          {message.failed ? "Not sent" : time}
        </span>
      </div>
    </div>
  );
});
