import { memo } from "react";
import { SectionBoundary } from "@/components/SectionBoundary";
import { AlertsWidget } from "./AlertsWidget";
import { PresenceWidget } from "./PresenceWidget";
import { QueueActivityWidget } from "./QueueActivityWidget";
import { StatsWidget } from "./StatsWidget";
import { WidgetFrame } from "./WidgetFrame";
import type { WidgetProps } from "./widgetData";

const BY_TYPE = { presence: PresenceWidget, queueActivity: QueueActivityWidget, stats: StatsWidget, alerts: AlertsWidget };

/**
 * One widget; a widget that fails to draw shows a retry panel and leaves the rest of the board alone. It renders
 * again only when its own settings or the page's edit mode change.
 */
export const HudWidgetView = memo(function HudWidgetView(props: WidgetProps) {
  return (
    <SectionBoundary label={props.widget.title || "This widget"} className="h-full">
      <WidgetBody {...props} />
    </SectionBoundary>
  );
});

function WidgetBody(props: WidgetProps) {
  const View = BY_TYPE[props.widget.type as keyof typeof BY_TYPE];
  if (View) return <View {...props} />;
  return (
    <WidgetFrame title={props.widget.title} editing={props.context.editing} onRemove={() => props.onRemove(props.widget)}>
      <p className="text-sm text-muted-foreground">Widget type not implemented: {props.widget.type}</p>
    </WidgetFrame>
  );
}
