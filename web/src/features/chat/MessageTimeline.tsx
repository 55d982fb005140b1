import { memo, useEffect, useLayoutEffect, useMemo, useRef, useState, type ReactNode } from "react";
import { ArrowDown } from "lucide-react";
import { Button } from "@/components/ui/button";
import { useElementHeight } from "@/lib/useElementHeight";
import type { ChatMessage, TypingUser } from "./chatTypes";
import { DaySeparator } from "@/components/DaySeparator";
import { dayGroups } from "./dayGroups";
import { MessageBubble } from "./MessageBubble";
import { sameSender } from "./messageRules";
import { TypingIndicator } from "./TypingIndicator";

const FAR_FROM_END_PX = 100;
// A long conversation opens on its last messages; earlier ones join, a window at a time, as the reader scrolls up.
const WINDOW = 120;
const NEAR_TOP_PX = 300;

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

/** The conversation's messages by day; it renders again only when its messages, typers or notices change. */
export const MessageTimeline = memo(function MessageTimeline({ chatId, messages, typing, myEmail, banner, after }: Props) {
  const scroller = useRef<HTMLDivElement>(null);
  const { ref: bannerRef, height: bannerHeight } = useElementHeight<HTMLDivElement>();
  const [farFromEnd, setFarFromEnd] = useState(false);
  const [shown, setShown] = useState(WINDOW);
  const growth = useRef<number | null>(null);
  const own = (message: ChatMessage) => Boolean(myEmail) && message.sender.email?.toLowerCase() === myEmail?.toLowerCase();
  const groups = useMemo(() => dayGroups(messages.slice(Math.max(0, messages.length - shown))), [messages, shown]);

  const scrollToEnd = () => {
    const element = scroller.current;
    element?.scrollTo?.({ top: element.scrollHeight, behavior: "smooth" });
  };
  useEffect(scrollToEnd, [messages, chatId, typing]);

  // Earlier messages went in above: keep the reader's place.
  useLayoutEffect(() => {
    const element = scroller.current;
    if (growth.current === null || !element) return;
    element.scrollTop += element.scrollHeight - growth.current;
    growth.current = null;
  }, [shown]);

  const onScroll = () => {
    const element = scroller.current;
    if (!element) return;
    setFarFromEnd(element.scrollHeight - element.scrollTop - element.clientHeight > FAR_FROM_END_PX);
    if (element.scrollTop < NEAR_TOP_PX && shown < messages.length && growth.current === null) {
      growth.current = element.scrollHeight;
      setShown((count) => count + WINDOW);
    }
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
          {groups.map((group) => (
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
});
