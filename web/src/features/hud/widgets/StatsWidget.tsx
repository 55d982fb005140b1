import { useMemo } from "react";
import { useFeed } from "../components/useHudFeed";
import { presenceStats } from "../wallboardRules";
import { WidgetFrame } from "./WidgetFrame";
import type { WidgetProps } from "./widgetData";

function Figure({ value, label }: { value: number; label: string }) {
  return (
    <div className="text-center" data-testid="stat">
      <p className="text-2xl font-bold">{value}</p>
      <p className="text-xs text-muted-foreground">{label}</p>
    </div>
  );
}

export function StatsWidget({ widget, context, onRemove }: WidgetProps) {
  const presence = useFeed(context.feed, (state) => state.shownPresence);
  const items = useFeed(context.feed, (state) => state.items);
  const stats = useMemo(() => presenceStats(presence), [presence]);
  const calls = items.filter((item) => item.activity_type === "call").length;
  const chats = items.length - calls;
  return (
    <WidgetFrame title={widget.title} editing={context.editing} onRemove={() => onRemove(widget)}>
      <div className="grid grid-cols-3 gap-2">
        <Figure value={stats.total} label={stats.total === 1 ? "Total User" : "Total Users"} />
        <Figure value={stats.available} label="Available" />
        <Figure value={stats.busy} label="Busy" />
      </div>
      <div className="mt-2 grid grid-cols-2 gap-2">
        <Figure value={calls} label={calls === 1 ? "Active Call" : "Active Calls"} />
        <Figure value={chats} label={chats === 1 ? "Active Chat" : "Active Chats"} />
      </div>
    </WidgetFrame>
  );
}
