import { useNavigate } from "@tanstack/react-router";
import { selectIsChatServiceAvailable } from "@/features/app-settings";
import { useAppSelector } from "@/lib/store";
import { Button } from "@/components/ui/button";
import type { ChatRecord } from "./chatTypes";
import { ChatWithUsButton } from "./ChatWithUsButton";
import type { StartChatFlow } from "./useStartChat";

function BouncingDots() {
  return (
    <span className="flex gap-1" aria-hidden>
      {[0, 150, 300].map((delay) => (
        <span key={delay} className="size-1.5 animate-bounce rounded-full bg-primary" style={{ animationDelay: `${delay}ms` }} />
      ))}
    </span>
  );
}

export function queueText(position: number): { lead: string; count: string; tail: string } | string {
  if (position === 0) return "You're next in line!";
  if (position === 1) return { lead: "There is ", count: "1 chat", tail: " ahead of you" };
  return { lead: "There are ", count: `${position} chats`, tail: " ahead of you" };
}

export function WaitingNotice({ position }: { position: number | null }) {
  const place = position === null ? null : queueText(position);
  return (
    <div
      data-testid="waiting-notice"
      className="mx-auto mt-4 flex max-w-sm flex-col items-center gap-2 rounded-lg border bg-muted/40 p-4 text-center"
    >
      <p className="font-semibold">Connecting you with support</p>
      <p className="flex items-center gap-2 text-sm text-muted-foreground">
        Waiting for an agent to join <BouncingDots />
      </p>
      <p className="text-xs text-muted-foreground">Please stay on this page. A support agent will be with you shortly.</p>
      {place !== null && (
        <p data-testid="queue-position" className="text-sm font-medium">
          {typeof place === "string" ? (
            place
          ) : (
            <>
              {place.lead}
              <strong>{place.count}</strong>
              {place.tail}
            </>
          )}
        </p>
      )}
    </div>
  );
}

export function ClosedNotice({ chat, flow }: { chat: ChatRecord; flow: StartChatFlow }) {
  return (
    <div className="flex flex-col items-center gap-2 border-t p-4 text-sm text-muted-foreground">
      <p>
        This chat was closed
        {chat.closed_by?.name ? ` by ${chat.closed_by.name}` : ""}
      </p>
      <ChatWithUsButton flow={flow} />
    </div>
  );
}

/** The customer's page with no chat selected. */
export function CustomerWelcome({ flow }: { flow: StartChatFlow }) {
  const available = useAppSelector(selectIsChatServiceAvailable);
  const navigate = useNavigate();
  if (!available) {
    return (
      <div className="flex h-full flex-col items-center justify-center gap-3 p-6 text-center">
        <h2 className="text-lg font-semibold">No Agents Available</h2>
        <p className="text-sm text-muted-foreground">We're sorry, but there are currently no support agents available for chat.</p>
        <Button variant="outline" onClick={() => void navigate({ to: "/dashboard/support" } as never)}>
          New Request
        </Button>
      </div>
    );
  }
  return (
    <div className="flex h-full flex-col items-center justify-center gap-4 p-6 text-center">
      <p className="text-lg font-medium">Need help? Start a chat with us!</p>
      <Button size="lg" onClick={flow.start} disabled={flow.starting}>
        {flow.starting ? "Starting chat..." : "Chat with us"}
      </Button>
    </div>
  );
}
