import type { SupervisionMode } from "../cards/SupervisionDialogs";
import type { TransferCall } from "../cards/TransferDrag";
import type { HudFeedStore } from "../hudFeedStore";
import type { HudWidget } from "../hudTypes";

/** What every widget shares with the page; it changes only with the edit mode or the connection, never with a push. */
export interface WidgetContext {
  /** The live data: each widget reads the parts it shows. */
  feed: HudFeedStore;
  connected: boolean;
  editing: boolean;
  onTransferDrop: (presenceKey: string, call: TransferCall) => void;
  onSupervise: (presenceKey: string, mode: SupervisionMode) => void;
}

export interface WidgetProps {
  widget: HudWidget;
  context: WidgetContext;
  onChange: (id: string, patch: Partial<HudWidget>) => void;
  onRemove: (widget: HudWidget) => void;
}
