import { useEffect, useRef, useState, type ReactNode } from "react";
import { ArrowDown } from "lucide-react";
import { Button } from "@/components/ui/button";
import { useElementHeight } from "@/lib/useElementHeight";
import type { ChatMessage, TypingUser } from "./chatTypes";
import { DaySeparator } from "./DaySeparator";
import { dayGroups } from "./dayGroups";
import { MessageBubble } from "./MessageBubble";
import { sameSender } from "./messageRules";
import { TypingIndicator } from "./TypingIndicator";

const FAR_FROM_END_PX = 100;

interface Props {
  chatId: number;
  messages: ChatMessage[];
  typing: TypingUser[];
  myEmail?: string;
  /** Sticks at the top of the conversation (the unverified-user warning). */
  banner?: ReactNode;
  /** Below the messages (the customer's waiting notice). */
  after?: ReactNode;
}

export function MessageTimeline({ chatId, messages, typing, myEmail, banner, after }: Props) {
  const scroller = useRef<HTMLDivElement>(null);
  const { ref: bannerRef, height: bannerHeight } = useElementHeight<HTMLDivElement>();
  const [farFromEnd, setFarFromEnd] = useState(false);
  const own = (message: ChatMessage) => Boolean(myEmail) && message.sender.email?.toLowerCase() === myEmail?.toLowerCase();

  const scrollToEnd = () => {
    const element = scroller.current;
    element?.scrollTo?.({ top: element.scrollHeight, behavior: "smooth" });
  };
  useEffect(scrollToEnd, [messages, chatId, typing]);

  const onScroll = () => {
    const element = scroller.current;
    if (element) setFarFromEnd(element.scrollHeight - element.scrollTop - element.clientHeight > FAR_FROM_END_PX);
  };

  return (
    <div className="relative min-h-0 flex-1">
      <div ref={scroller} onScroll={onScroll} data-testid="message-timeline" className="h-full overflow-y-auto">
        {banner && (
          <div ref={bannerRef} className="sticky top-0 z-20">
            {banner}
          </div>
        )}
        <div className="flex flex-col gap-2 px-4 pb-4">
          {dayGroups(messages).map((group) => (
            <div key={group.day.getTime()} className="flex flex-col gap-2">
              <DaySeparator day={group.day} top={banner ? bannerHeight : 0} />
              {group.messages.map((message, index) => {
                const next = group.messages[index + 1];
                const lastOfRun = !next || next.message_type === "system" || !sameSender(next.sender, message.sender);
                return (
                  <MessageBubble
                    key={message.clientMessageId ?? String(message.id)}
                    message={message}
                    own={own(message)}
                    lastOfRun={lastOfRun}
                  />
                );
              })}
            </div>
          ))}
          <TypingIndicator users={typing} />
          {after}
        </div>
      </div>
      {farFromEnd && (
        <Button size="sm" variant="secondary" className="absolute bottom-3 right-4 shadow" onClick={scrollToEnd}>
          <ArrowDown aria-hidden /> Scroll to bottom
        </Button>
      )}
    </div>
  );
}
