import { useState } from "react";
import { ChevronDown, ChevronRight } from "lucide-react";
import { Badge } from "@/components/ui/badge";
import { cn } from "@/lib/utils";
import type { Agent } from "./chatTypes";

/** Online agents first, then offline, each group by name. */
export function sortAgents(agents: Agent[]): Agent[] {
  const online = (agent: Agent) => (agent.status === "online" ? 0 : 1);
  return [...agents].sort((a, b) => online(a) - online(b) || a.name.localeCompare(b.name));
}

export function AgentsList({ agents }: { agents: Agent[] }) {
  const [open, setOpen] = useState(true);
  return (
    <section aria-label="Agents" className="border-t">
      <button
        type="button"
        onClick={() => setOpen(!open)}
        aria-expanded={open}
        className="flex w-full items-center gap-1 px-3 py-2 text-sm font-semibold"
      >
        {open ? <ChevronDown aria-hidden className="size-4" /> : <ChevronRight aria-hidden className="size-4" />}
        Agents
      </button>
      {open && (
        <ul className="h-80 overflow-y-auto">
          {sortAgents(agents).map((agent) => (
            <li key={agent.uuid} data-testid="agent-row" className="flex flex-col gap-1 border-b px-3 py-2">
              <span className="flex items-center justify-between gap-2">
                <span className="truncate text-sm font-medium">{agent.name}</span>
                <span className={cn("text-xs font-medium", agent.status === "online" ? "text-green-600" : "text-red-600")}>
                  {agent.status}
                </span>
              </span>
              <span className="truncate text-xs text-muted-foreground">{agent.email}</span>
              <span className="flex flex-wrap gap-1">
                {agent.queues
                  .filter((queue) => queue.is_signed_in)
                  .map((queue) => (
                    <Badge key={queue.id} className="text-[10px]">
                      {queue.name}
                    </Badge>
                  ))}
              </span>
            </li>
          ))}
        </ul>
      )}
    </section>
  );
}
