import { useEffect, useState } from "react";
import { ArrowRightLeft } from "lucide-react";
import { Button } from "@/components/ui/button";
import { Input } from "@/components/ui/input";
import { Popover, PopoverContent, PopoverTrigger } from "@/components/ui/popover";
import { Avatar } from "@/components/ui/avatar";
import { Spinner } from "@/components/ui/spinner";
import { chatQueueApi, type ChatQueue } from "@/features/chat-queues";
import { cn } from "@/lib/utils";
import { chatApi } from "./chatApi";
import { inviteMember, transferToQueue } from "./staffActions";
import { initialsOf } from "./typingText";
import { useDebouncedSearch } from "./useDebouncedSearch";

function useQueues(open: boolean) {
  const [queues, setQueues] = useState<ChatQueue[] | null>(null);
  useEffect(() => {
    if (!open) return;
    let current = true;
    chatQueueApi
      .getChatQueuesWithAgentCounts()
      .then((answer) => current && setQueues(answer.queues ?? []))
      .catch((error) => {
        console.error("Error loading chat queues:", error);
        if (current) setQueues([]);
      });
    return () => {
      current = false;
    };
  }, [open]);
  return queues;
}

/** Hands the chat to another agent (an invitation) or to a queue. */
export function TransferPopover({ chatId, showText }: { chatId: number; showText: boolean }) {
  const [open, setOpen] = useState(false);
  const [search, setSearch] = useState("");
  const [transferring, setTransferring] = useState(false);
  const members = useDebouncedSearch({
    active: open,
    search,
    delayMs: 300,
    load: chatApi.searchChatMembers,
    failureLog: "Error searching members:",
  });
  const queues = useQueues(open);

  const transfer = async (queue: ChatQueue) => {
    setTransferring(true);
    const done = await transferToQueue(chatId, queue);
    setTransferring(false);
    if (done) setOpen(false);
  };

  return (
    <Popover open={open} onOpenChange={setOpen}>
      <PopoverTrigger asChild>
        <Button size="sm" variant="outline" title="Transfer chat" aria-label="Transfer">
          <ArrowRightLeft aria-hidden />
          {showText && "Transfer"}
        </Button>
      </PopoverTrigger>
      <PopoverContent className="flex w-[300px] flex-col gap-2" aria-label="Transfer chat">
        <Input placeholder="Search members..." value={search} onChange={(event) => setSearch(event.target.value)} />
        <p className="px-1 text-xs font-semibold text-muted-foreground">Transfer to Member</p>
        {members.loading ? (
          <Spinner className="mx-auto size-4" />
        ) : members.items.length === 0 ? (
          <p className="px-1 text-sm text-muted-foreground">No members found</p>
        ) : (
          <ul className="max-h-48 overflow-y-auto">
            {members.items.map((member) => (
              <li key={member.uuid}>
                <button
                  type="button"
                  className="flex w-full items-center gap-2 rounded px-1 py-1.5 text-left hover:bg-muted"
                  onClick={() => void inviteMember(chatId, member).then((done) => done && setOpen(false))}
                >
                  <Avatar fallback={initialsOf(member.name || member.email)} className="size-6 text-[10px]" />
                  <span className="flex min-w-0 flex-col">
                    <span className="truncate text-sm">{member.name || member.email}</span>
                    <span className="truncate text-xs text-muted-foreground">{member.email}</span>
                  </span>
                </button>
              </li>
            ))}
          </ul>
        )}
        <p className="px-1 text-xs font-semibold text-muted-foreground">Transfer to Queue</p>
        {queues === null ? (
          <Spinner className="mx-auto size-4" />
        ) : queues.length === 0 ? (
          <p className="px-1 text-sm text-muted-foreground">No queues available</p>
        ) : (
          <ul>
            {queues.map((queue) => (
              <li key={queue.id}>
                <button
                  type="button"
                  disabled={transferring}
                  onClick={() => void transfer(queue)}
                  className="flex w-full items-center justify-between rounded px-1 py-1.5 text-left text-sm hover:bg-muted disabled:opacity-50"
                >
                  <span className="truncate">{queue.name}</span>
                  <span className={cn("text-xs", (queue.online_agent_count ?? 0) > 0 ? "text-green-600" : "text-muted-foreground")}>
                    {queue.online_agent_count ?? 0} online
                  </span>
                </button>
              </li>
            ))}
          </ul>
        )}
      </PopoverContent>
    </Popover>
  );
}
