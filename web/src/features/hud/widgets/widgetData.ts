import type { HudQueue } from "@/features/voice";
import type { SupervisionMode } from "../cards/SupervisionDialogs";
import type { TransferCall } from "../cards/TransferDrag";
import type { HudWidget, PresenceMap, QueueItem } from "../hudTypes";

/** What every widget reads from the page, plus the handlers that write its own settings. */
export interface WidgetContext {
  presence: PresenceMap;
  leavingKeys: ReadonlySet<string>;
  items: QueueItem[];
  firstInQueue: ReadonlySet<string>;
  changed: ReadonlyMap<string, true>;
  hudQueues: HudQueue[];
  connected: boolean;
  editing: boolean;
  onTransferDrop: (presenceKey: string, call: TransferCall) => void;
  onSupervise: (presenceKey: string, mode: SupervisionMode) => void;
}

export interface WidgetProps {
  widget: HudWidget;
  context: WidgetContext;
  onChange: (patch: Partial<HudWidget>) => void;
  onRemove: () => void;
}
