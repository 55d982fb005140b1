import { useState } from "react";
import { toast } from "sonner";
import { Loader2 } from "lucide-react";
import { PresenceMenu } from "@/components/PresenceMenu";
import { DropdownMenuItem, DropdownMenuLabel, DropdownMenuSeparator } from "@/components/ui/dropdown-menu";
import { voiceApi } from "../voiceApi";
import type { VoiceAgentRecord } from "./agentTypes";
import { failureMessage, tone } from "../shared/formats";
import { cn } from "@/lib/utils";
import { AGENT_STATUSES, statusTone } from "./agentBadges";

/** The status badge; choosing a status changes it on the back end. */
export function AgentStatusMenu({ agent, onChanged }: { agent: VoiceAgentRecord; onChanged: () => void }) {
  const [running, setRunning] = useState(false);
  const change = async (status: string) => {
    setRunning(true);
    try {
      await voiceApi.updateAgentV2(agent.agent_id, { status });
      toast.success(`Agent status changed to ${status}`);
      onChanged();
    } catch (error) {
      toast.error(`Failed to change status: ${failureMessage(error)}`);
    } finally {
      setRunning(false);
    }
  };
  return (
    <PresenceMenu
      insideRow
      trigger={
        <button
          type="button"
          disabled={running}
          onClick={(event) => event.stopPropagation()}
          className={cn("inline-flex items-center gap-1 rounded-md border px-2 py-0.5 text-xs font-medium", tone[statusTone(agent.status)])}
        >
          {running && <Loader2 className="size-3 animate-spin" aria-hidden />}
          {agent.status ?? "—"}
        </button>
      }
    >
      <DropdownMenuLabel>Change Status</DropdownMenuLabel>
      <DropdownMenuSeparator />
      {AGENT_STATUSES.map((status) => (
        <DropdownMenuItem key={status} onSelect={() => void change(status)}>
          {status}
        </DropdownMenuItem>
      ))}
    </PresenceMenu>
  );
}
