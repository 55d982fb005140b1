import { memo } from "react";
import { Headset } from "lucide-react";
import { Avatar } from "@/components/ui/avatar";
import { Badge } from "@/components/ui/badge";
import { cn } from "@/lib/utils";
import { useWallClock } from "@/lib/wallClock";
import type { ChatRecord } from "./chatTypes";
import { isGuestLikeClient } from "./guestClient";
import { listTime } from "./listTime";
import { initialsOf } from "./typingText";

interface Props {
  chat: ChatRecord;
  selected: boolean;
  /** Customers see their own name on every row; staff see the client. */
  customerName?: string;
  onPick: (chatId: number) => void;
}

function stateOf(chat: ChatRecord, customer: boolean) {
  if (chat.is_closed) return { label: "Closed", colour: "bg-red-500" };
  if (chat.is_answered) return { label: "Answered", colour: "bg-green-500" };
  return { label: customer ? "Waiting" : "New", colour: "bg-amber-500" };
}

export function UnreadBadge({ count }: { count: number }) {
  if (count <= 0) return null;
  return (
    <span
      data-testid="unread-count"
      className="absolute -right-1 -top-1 rounded-full bg-red-500 px-1.5 text-[10px] font-semibold text-white"
    >
      {count > 9 ? "9+" : count}
    </span>
  );
}

/** The row's time of last activity; only this text follows the clock. */
function ListTime({ when }: { when: Date | null }) {
  return <>{useWallClock((now) => listTime(when, new Date(now)))}</>;
}

/** A chat in the list; it renders again only when its chat or its selection changes. */
export const ChatListRow = memo(function ChatListRow({ chat, selected, customerName, onPick }: Props) {
  const customer = customerName !== undefined;
  const name = customer ? customerName : chat.client?.name || "Unknown User";
  const state = stateOf(chat, customer);
  const guest = !customer && isGuestLikeClient(chat.client);
  const owner = !customer ? chat.member?.name : undefined;
  return (
    // Rows out of view skip layout and paint, so a long list costs a click no more than a short one.
    <li className="[contain-intrinsic-size:auto_76px] [content-visibility:auto]">
      <button
        type="button"
        data-testid="chat-row"
        aria-current={selected ? "true" : undefined}
        onClick={() => onPick(chat.id)}
        className={cn("flex w-full gap-3 border-b px-3 py-3 text-left hover:bg-muted/60", selected && "bg-muted")}
      >
        <span className="relative">
          <Avatar fallback={initialsOf(name)} className="size-10" />
          <UnreadBadge count={chat.unread_count} />
        </span>
        <span className="flex min-w-0 flex-1 flex-col gap-1">
          <span className="flex items-center gap-2">
            <span className="truncate font-medium">{name}</span>
            {guest && (
              <span className={cn("text-[10px] font-semibold", chat.client_verified ? "text-green-600" : "text-orange-600")}>
                {chat.client_verified ? "VERIFIED" : "UNVERIFIED"}
              </span>
            )}
            <span className="ml-auto shrink-0 text-xs text-muted-foreground">
              <ListTime when={chat.timestamp} />
            </span>
          </span>
          {!customer && chat.queue && <Badge className="w-fit text-[10px]">{chat.queue.name}</Badge>}
          <span className="flex items-center gap-2 text-xs text-muted-foreground">
            {owner ? (
              <span className="flex min-w-0 items-center gap-1 truncate">
                <Headset aria-hidden className="size-3 shrink-0" />
                {owner}
              </span>
            ) : (
              <span className="truncate">{chat.client?.email || "No email provided"}</span>
            )}
            <span className="ml-auto flex shrink-0 items-center gap-1">
              <span className={cn("size-2 rounded-full", state.colour)} />
              {state.label}
            </span>
          </span>
        </span>
      </button>
    </li>
  );
});
