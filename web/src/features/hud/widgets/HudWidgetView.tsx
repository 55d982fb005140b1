import { AlertsWidget } from "./AlertsWidget";
import { PresenceWidget } from "./PresenceWidget";
import { QueueActivityWidget } from "./QueueActivityWidget";
import { StatsWidget } from "./StatsWidget";
import { WidgetFrame } from "./WidgetFrame";
import type { WidgetProps } from "./widgetData";

const BY_TYPE = { presence: PresenceWidget, queueActivity: QueueActivityWidget, stats: StatsWidget, alerts: AlertsWidget };

export function HudWidgetView(props: WidgetProps) {
  const View = BY_TYPE[props.widget.type as keyof typeof BY_TYPE];
  if (View) return <View {...props} />;
  return (
    <WidgetFrame title={props.widget.title} editing={props.context.editing} onRemove={props.onRemove}>
      <p className="text-sm text-muted-foreground">Widget type not implemented: {props.widget.type}</p>
    </WidgetFrame>
  );
}
