import { useEffect, useState } from "react";
import { Check } from "lucide-react";
import { voiceApi, type MyAgentStatus } from "@/features/voice";
import { DropdownMenuItem } from "@/components/ui/menu";
import { Spinner } from "@/components/ui/misc";
import { cn } from "@/lib/utils";
import type { PhoneAvailability } from "./phoneAvailability";
import { setPhoneQueueSignIn, signOutOfPhoneQueues } from "./phoneQueueSignIn";
import { useQueueToggles } from "./useQueueToggles";

const NO_AGENT: MyAgentStatus = { is_agent: false };

/** The agent's phone presence and phone queues, loaded once and replaced by the channel's status pushes. */
export function usePhoneAvailability(): PhoneAvailability {
  const [status, setStatus] = useState<MyAgentStatus | null>(null);
  const { busy, run } = useQueueToggles();

  useEffect(() => {
    let current = true;
    voiceApi
      .getMyAgentStatus()
      .then((reply) => current && setStatus(reply ?? NO_AGENT))
      .catch((error) => {
        console.error("Error loading phone agent status:", error);
        if (current) setStatus(NO_AGENT);
      });
    const onUpdate = (event: Event) => {
      const detail = (event as CustomEvent<MyAgentStatus | null>).detail;
      setStatus(detail ?? NO_AGENT);
    };
    window.addEventListener("queueStatusUpdate", onUpdate);
    return () => {
      current = false;
      window.removeEventListener("queueStatusUpdate", onUpdate);
    };
  }, []);

  const agent = status?.is_agent ? status.agent : null;
  const queueRows = (agent?.available_queues ?? []).map((queue) => {
    const working = busy.has(queue.id);
    return (
      <DropdownMenuItem
        key={`phone-${queue.id}`}
        disabled={working}
        onSelect={(event) => {
          event.preventDefault();
          void run(queue.id, () => setPhoneQueueSignIn(queue, !queue.is_signed_in));
        }}
        className="flex items-center gap-2"
      >
        {working ? (
          <Spinner className="size-4" />
        ) : (
          <Check aria-label={queue.is_signed_in ? "Signed in" : undefined} className={cn("size-4", !queue.is_signed_in && "invisible")} />
        )}
        <span className="flex min-w-0 flex-1 flex-col">
          <span className="truncate">{queue.name}</span>
          {queue.strategy && <span className="text-xs text-muted-foreground">{queue.strategy}</span>}
        </span>
        <span className="text-xs font-medium">{queue.is_signed_in ? "Sign Out" : "Sign In"}</span>
      </DropdownMenuItem>
    );
  });

  return {
    loading: status === null,
    isAgent: Boolean(agent),
    agentId: agent?.agent_id,
    presence: agent?.presence,
    activeCount: agent?.queues?.length ?? 0,
    queueRows,
    signOutAll: signOutOfPhoneQueues,
  };
}
