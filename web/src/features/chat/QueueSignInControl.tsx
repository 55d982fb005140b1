import { Check, LogIn, LogOut } from "lucide-react";
import { toast } from "sonner";
import { useAppDispatch } from "@/lib/store";
import { Button } from "@/components/ui/button";
import { Popover, PopoverContent, PopoverTrigger } from "@/components/ui/popover";
import { Spinner } from "@/components/ui/spinner";
import { setChatQueueSignIn, useQueueToggles, type QueueRef } from "@/features/chat-queues";
import { useSessionSelector } from "@/lib/session/sessionStore";
import { cn } from "@/lib/utils";

const signedInLook = "bg-green-700 text-white hover:bg-green-800";

const refOf = (queue: { queue_id: number; queue_name?: unknown }): QueueRef => ({
  queue_id: queue.queue_id,
  queue_name: typeof queue.queue_name === "string" ? queue.queue_name : "",
});

/** Signs the agent in and out of their chat queues, above the chat list. */
export function QueueSignInControl({ onChanged }: { onChanged: () => void }) {
  const dispatch = useAppDispatch();
  const { queues, isLoading } = useSessionSelector((auth) => auth.chatQueue);
  const { busy, run } = useQueueToggles();

  const toggle = (queue: QueueRef, signedIn: boolean) =>
    run(queue.queue_id, async () => {
      try {
        await setChatQueueSignIn(queue, !signedIn, dispatch);
        onChanged();
      } catch (error) {
        console.error("Error updating chat queue:", error);
        toast.error(`Failed to update ${queue.queue_name}`);
      }
    });

  if (isLoading) {
    return (
      <Button size="sm" variant="outline" disabled className="w-full">
        Loading...
      </Button>
    );
  }
  const only = queues.length === 1 ? queues[0] : undefined;
  if (queues.length === 0) {
    return (
      <Button size="sm" variant="outline" disabled className="w-full">
        No Queues Assigned
      </Button>
    );
  }
  if (only) {
    const queue = refOf(only);
    const working = busy.has(queue.queue_id);
    const name = queue.queue_name;
    const text = working
      ? only.is_signed_in
        ? `Signing out of ${name} Chat...`
        : `Signing in to ${name} Chat...`
      : only.is_signed_in
        ? `Sign Out of ${name} Chat`
        : `Sign In to ${name} Chat`;
    return (
      <Button
        size="sm"
        variant="outline"
        className={cn("w-full", only.is_signed_in && signedInLook)}
        disabled={working}
        onClick={() => void toggle(queue, only.is_signed_in)}
      >
        {text}
      </Button>
    );
  }
  const signedIn = queues.filter((queue) => queue.is_signed_in).length;
  return (
    <Popover>
      <PopoverTrigger asChild>
        <Button size="sm" variant="outline" className={cn("w-full", signedIn > 0 && signedInLook)}>
          {signedIn} of {queues.length} Queues
        </Button>
      </PopoverTrigger>
      <PopoverContent className="w-72" aria-label="Chat Queues">
        <p className="px-2 py-1 text-sm font-semibold">Chat Queues</p>
        <ul>
          {queues.map((entry) => {
            const queue = refOf(entry);
            const working = busy.has(queue.queue_id);
            return (
              <li key={queue.queue_id}>
                <button
                  type="button"
                  disabled={working}
                  onClick={() => void toggle(queue, entry.is_signed_in)}
                  className="flex w-full items-center gap-2 rounded px-2 py-1.5 text-left text-sm hover:bg-muted disabled:opacity-60"
                >
                  <Check
                    aria-label={entry.is_signed_in ? "Signed in" : undefined}
                    className={cn("size-4", !entry.is_signed_in && "invisible")}
                  />
                  <span className="flex-1 truncate">{queue.queue_name}</span>
                  {working ? (
                    <Spinner className="size-4" />
                  ) : entry.is_signed_in ? (
                    <LogOut aria-label="Sign out" className="size-4" />
                  ) : (
                    <LogIn aria-label="Sign in" className="size-4" />
                  )}
                </button>
              </li>
            );
          })}
        </ul>
      </PopoverContent>
    </Popover>
  );
}
