import type { ReactNode } from "react";
import { localDateTime } from "../shared/formats";
import { ToneBadge } from "../shared/ToneBadge";

interface Props {
  caller: string | null | undefined;
  number: string | null | undefined;
  callback: boolean;
  disposition: ReactNode;
  agent: string | null | undefined;
  queue: string | null | undefined;
  start: string | null | undefined;
  duration: string;
  wait: string;
}

/** One call in a narrow call list. */
export function CallListEntry({ caller, number, callback, disposition, agent, queue, start, duration, wait }: Props) {
  return (
    <div className="space-y-1 border-b p-3 text-sm">
      <div className="flex flex-wrap items-center gap-2">
        <span className="font-medium">{caller || "Unknown"}</span>
        {callback && <ToneBadge variant="purple">Callback</ToneBadge>}
        {disposition}
      </div>
      <p className="text-muted-foreground">{number}</p>
      <p>
        Agent: {agent || "N/A"} • Queue: {queue || "N/A"}
      </p>
      <p className="text-muted-foreground">{localDateTime(start)}</p>
      <p>
        Duration: {duration} • Wait: {wait}
      </p>
    </div>
  );
}
