import { useEffect, useState } from "react";
import { voiceApi, type MyAgentStatus } from "@/features/voice";
import type { PhoneAvailability } from "./phoneAvailability";
import { QueueToggleRow } from "./QueueToggleRow";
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
    return (
      <QueueToggleRow
        key={`phone-${queue.id}`}
        name={queue.name}
        kind={queue.strategy}
        signedIn={Boolean(queue.is_signed_in)}
        working={busy.has(queue.id)}
        onToggle={() => void run(queue.id, () => setPhoneQueueSignIn(queue, !queue.is_signed_in))}
      />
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
