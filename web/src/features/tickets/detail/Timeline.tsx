import { useEffect, useLayoutEffect, useRef, useState, type RefObject } from "react";
import { ArrowDown, MessageSquare } from "lucide-react";
import { DaySeparator } from "@/components/DaySeparator";
import { Button } from "@/components/ui/button";
import { Spinner } from "@/components/ui/spinner";
import type { TimelineItem } from "../api/ticketTypes";
import { groupByDay } from "./timelineDays";
import { TimelineEntry } from "./TimelineEntry";

interface Props {
  scrollRef: RefObject<HTMLDivElement | null>;
  items: TimelineItem[];
  ticketId: number;
  userEmail: string;
  isMobile: boolean;
  hasMore: boolean;
  loadingMore: boolean;
  loadMore: () => Promise<boolean>;
  onNotFound: (error: unknown) => boolean;
}

/** The conversation, oldest first, under one sticky separator a day. */
export function Timeline({ scrollRef, items, ticketId, userEmail, isMobile, hasMore, loadingMore, loadMore, onNotFound }: Props) {
  const [farFromEnd, setFarFromEnd] = useState(false);
  const before = useRef<{ top: number; height: number } | null>(null);

  const onScroll = () => {
    const element = scrollRef.current;
    if (element) setFarFromEnd(element.scrollHeight - element.scrollTop - element.clientHeight > 20);
  };

  const older = async () => {
    const element = scrollRef.current;
    if (element) before.current = { top: element.scrollTop, height: element.scrollHeight };
    if (!(await loadMore())) before.current = null;
  };

  // Keep the reader's place once the older page sits in front.
  useLayoutEffect(() => {
    const element = scrollRef.current;
    const kept = before.current;
    if (!element || !kept) return;
    before.current = null;
    element.style.scrollBehavior = "smooth";
    element.scrollTop = kept.top + (element.scrollHeight - kept.height) - 200;
  }, [items, scrollRef]);

  useEffect(() => {
    const element = scrollRef.current;
    if (!element || element.style.scrollBehavior !== "smooth") return;
    const timer = setTimeout(() => (element.style.scrollBehavior = ""), 300);
    return () => clearTimeout(timer);
  }, [items, scrollRef]);

  return (
    <div className="relative min-h-0 flex-1">
      <div ref={scrollRef} onScroll={onScroll} data-testid="timeline" className="h-full space-y-3 overflow-y-auto px-4 pb-4">
        {hasMore && !loadingMore && (
          <div className="flex justify-center pt-3">
            <Button variant="outline" size="sm" onClick={() => void older()}>
              Load More
            </Button>
          </div>
        )}
        {loadingMore && <Spinner className="mx-auto mt-3 size-5" />}
        {items.length === 0 && (
          <div className="flex flex-col items-center gap-2 py-16 text-center text-muted-foreground">
            <MessageSquare aria-hidden className="size-10 opacity-50" />
            <p className="font-medium text-foreground">No messages yet</p>
            <p className="text-sm">This ticket doesn't have any messages or updates. Use the form below to add your first message.</p>
          </div>
        )}
        {groupByDay(items).map(({ day, items: dayItems }) => (
          <section key={day.getTime()} className="space-y-3">
            <DaySeparator day={day} />
            {dayItems.map((item) => (
              <TimelineEntry
                key={item.id}
                item={item}
                ticketId={ticketId}
                mine={item.created_by === userEmail}
                isMobile={isMobile}
                onNotFound={onNotFound}
              />
            ))}
          </section>
        ))}
      </div>
      {farFromEnd && (
        <Button
          size="icon"
          variant="secondary"
          aria-label="Scroll to latest"
          className="absolute bottom-3 left-1/2 -translate-x-1/2 rounded-full shadow"
          onClick={() => void scrollRef.current?.scrollTo({ top: scrollRef.current.scrollHeight, behavior: "smooth" })}
        >
          <ArrowDown aria-hidden />
        </Button>
      )}
    </div>
  );
}
