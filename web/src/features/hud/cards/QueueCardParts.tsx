import type { ReactNode } from "react";
import { ClockIcon } from "lucide-react";
import { Badge } from "@/components/ui/badge";
import { openPsaTicket } from "@/features/tickets";
import { cn } from "@/lib/utils";
import { useWallClock } from "@/lib/wallClock";
import { waitTime, type WaitTone } from "./cardFormats";

const TONE_TEXT: Record<WaitTone, string> = { urgent: "font-bold text-red-600", warning: "text-yellow-600", calm: "text-muted-foreground" };
export const TONE_CARD: Record<WaitTone, string> = {
  urgent: "border-red-400 bg-red-50 dark:bg-red-950/30",
  warning: "border-yellow-400 bg-yellow-50 dark:bg-yellow-950/30",
  calm: "",
};

/** How urgent a wait is now; the card follows the clock only when the tone changes. */
export const useWaitTone = (since: string | null | undefined) => useWallClock((now) => waitTime(since, now).tone);

export function WaitText({ since }: { since: string | null | undefined }) {
  const tone = useWaitTone(since);
  const text = useWallClock((now) => waitTime(since, now).text);
  return (
    <span className={cn("flex items-center gap-1 text-xs", TONE_TEXT[tone])} data-testid="wait-time">
      <ClockIcon className="size-3" />
      {text}
    </span>
  );
}

export function TicketBadge({ ticket, summary }: { ticket: string; summary: string }) {
  return (
    <button
      type="button"
      title={summary ? `Click to open ticket\n${summary}` : "Click to open ticket"}
      onClick={() => openPsaTicket(ticket)}
    >
      <Badge>#{ticket}</Badge>
    </button>
  );
}

/** The sign at the front of a queue card, ringed and pulsing while the card is marked changed. */
export function QueueSign({ changed, children }: { changed: boolean; children: ReactNode }) {
  return (
    <div
      className={cn(
        "flex size-8 shrink-0 items-center justify-center rounded-full bg-muted",
        changed && "animate-pulse ring-2 ring-primary",
      )}
    >
      {children}
    </div>
  );
}
