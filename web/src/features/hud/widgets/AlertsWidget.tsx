import { AlertTriangleIcon, WifiOffIcon } from "lucide-react";
import { useWallClock } from "@/lib/wallClock";
import { useFeed } from "../components/useHudFeed";
import { buildAlerts } from "../wallboardRules";
import { EmptyWidget, WidgetFrame } from "./WidgetFrame";
import type { WidgetProps } from "./widgetData";

export function AlertsWidget({ widget, context, onRemove }: WidgetProps) {
  const now = useWallClock((time) => time);
  const items = useFeed(context.feed, (state) => state.items);
  const alerts = buildAlerts(items, context.connected, now);
  return (
    <WidgetFrame
      title={widget.title}
      count={alerts.length}
      countTone={alerts.length > 0 ? "destructive" : undefined}
      editing={context.editing}
      onRemove={() => onRemove(widget)}
    >
      {alerts.length === 0 ? (
        <EmptyWidget title="No alerts" detail="All systems operating normally" />
      ) : (
        <ul className="grid gap-2">
          {alerts.map((alert) => (
            <li key={alert.key} className="flex items-start gap-2 rounded border p-2 text-sm">
              {alert.level === "error" ? (
                <WifiOffIcon className="size-4 text-red-600" />
              ) : (
                <AlertTriangleIcon className="size-4 text-yellow-600" />
              )}
              <div>
                <p>{alert.message}</p>
                <p className="text-xs text-muted-foreground">{new Date(alert.time).toLocaleTimeString()}</p>
              </div>
            </li>
          ))}
        </ul>
      )}
    </WidgetFrame>
  );
}
