import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import { MinimizeIcon, MonitorIcon } from "lucide-react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { Spinner } from "@/components/ui/spinner";
import { cn } from "@/lib/utils";
import { SupervisionDialogs, type SupervisionMode } from "./cards/SupervisionDialogs";
import type { TransferCall } from "./cards/TransferDrag";
import { TransferDialog, type TransferRequest } from "./cards/TransferDialog";
import { HudGrid } from "./components/HudGrid";
import { HudTabBar } from "./components/HudTabBar";
import { HudToolbar } from "./components/HudToolbar";
import { SavedLayoutsMenu } from "./components/SavedLayoutsMenu";
import { useBoardFullscreen } from "./components/useBoardFullscreen";
import { useDashboardTabs } from "./components/useDashboardTabs";
import { useFeed, useHudFeed } from "./components/useHudFeed";
import { useRotation } from "./components/useRotation";
import { useSavedLayouts } from "./components/useSavedLayouts";
import { defaultLayouts, newWidget, resetWidgets } from "./hudDefaults";
import type { HudFeedStore } from "./hudFeedStore";
import type { HudWidget, LayoutSet } from "./hudTypes";
import { plainLayouts, sameLayouts } from "./layoutCompare";
import type { WidgetContext } from "./widgets/widgetData";

/** The listen or whisper dialogs of one agent, following the agent's live entry (a call that ends closes them). */
function SupervisedAgent({
  feed,
  presenceKey,
  mode,
  onDone,
}: {
  feed: HudFeedStore;
  presenceKey: string;
  mode: SupervisionMode;
  onDone: () => void;
}) {
  const entry = useFeed(feed, (state) => state.presence?.[presenceKey]);
  return <SupervisionDialogs mode={mode} agentName={entry?.display_name ?? ""} call={entry?.current_call ?? null} onDone={onDone} />;
}

/** The wallboard: live presence and queues in widgets on tabs the user arranges. */
export function HudPage() {
  const { store: feed, connected, refresh } = useHudFeed();
  const tabs = useDashboardTabs();
  const saved = useSavedLayouts();
  const screen = useBoardFullscreen();
  const [editing, setEditing] = useState(false);
  const [transfer, setTransfer] = useState<TransferRequest | null>(null);
  const [supervising, setSupervising] = useState<{ presenceKey: string; mode: SupervisionMode } | null>(null);
  const { tabs: tabList, active, showTab } = tabs;

  const step = useCallback(
    (by: number) => {
      const index = tabList.findIndex((tab) => tab.id === active.id);
      showTab(tabList[(index + by + tabList.length) % tabList.length]!.id);
    },
    [tabList, active.id, showTab],
  );
  const showNext = useCallback(() => step(1), [step]);
  const closeSupervision = useCallback(() => setSupervising(null), []);
  const rotation = useRotation(tabList.length, active.id, showNext);

  const { restoreTab, closedTab, undo, canUndo } = tabs;
  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      if (!(event.ctrlKey || event.metaKey) || event.shiftKey || event.key.toLowerCase() !== "z") return;
      if (closedTab) {
        event.preventDefault();
        restoreTab();
      } else if (canUndo) {
        event.preventDefault();
        undo();
      }
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, [closedTab, restoreTab, canUndo, undo]);

  const hasPresence = useFeed(feed, (state) => state.presence !== null);
  const loading = useFeed(feed, (state) => state.loading);
  const error = useFeed(feed, (state) => state.error);
  // The cards' handlers stay the same across pushes (so unchanged cards skip their render); they read the latest map.
  const onTransferDrop = useCallback(
    (presenceKey: string, call: TransferCall) => {
      const agent = feed.get().presence?.[presenceKey];
      if (!agent) {
        toast.error("Agent not found");
        return;
      }
      setTransfer({ presenceKey, agent, call });
    },
    [feed],
  );
  const onSupervise = useCallback((presenceKey: string, mode: SupervisionMode) => setSupervising({ presenceKey, mode }), []);
  const context: WidgetContext = useMemo(
    () => ({ feed, connected, editing, onTransferDrop, onSupervise }),
    [feed, connected, editing, onTransferDrop, onSupervise],
  );

  // The widgets' own edits: stable handlers that act on the tab shown when they run.
  const shownTab = useRef(tabs);
  shownTab.current = tabs;
  const onWidgetChange = useCallback((id: string, patch: Partial<HudWidget>) => {
    const { active: tab, updateActive } = shownTab.current;
    updateActive({ widgets: tab.widgets.map((widget) => (widget.id === id ? { ...widget, ...patch } : widget)) });
  }, []);
  const onRemoveWidget = useCallback((widget: HudWidget) => {
    const { active: tab, updateActive } = shownTab.current;
    const without = Object.fromEntries(
      Object.entries(tab.layouts).map(([breakpoint, list]) => [breakpoint, list.filter((item) => item.i !== widget.id)]),
    );
    updateActive(
      { widgets: tab.widgets.filter((item) => item.id !== widget.id), layouts: without },
      widget.title ? `Remove ${widget.title}` : "Remove widget",
    );
  }, []);

  if (!hasPresence && loading)
    return (
      <div className="flex h-full flex-col items-center justify-center gap-2 p-10 text-muted-foreground">
        <Spinner className="size-6" />
        Loading presence data...
      </div>
    );
  if (!hasPresence && error)
    return (
      <div className="flex h-full flex-col items-center justify-center gap-2 p-10">
        <p>{error}</p>
        <Button onClick={() => void refresh()}>Retry</Button>
      </div>
    );

  const { layouts, widgets } = active;
  const setWidgets = (next: HudWidget[], nextLayouts: LayoutSet, action: string) =>
    tabs.updateActive({ widgets: next, layouts: nextLayouts }, action);
  const addWidget = (type: string) => {
    const { widget, item } = newWidget(type, Date.now());
    const withItem = {
      ...layouts,
      lg: [...(layouts.lg ?? []), item],
      md: [...(layouts.md ?? []), item],
      sm: [...(layouts.sm ?? []), item],
    };
    setWidgets([...widgets, widget], withItem, `Add ${type} widget`);
    setEditing(true);
  };
  const currentLayout = saved.currentId ? (saved.layouts.find((layout) => layout.id === saved.currentId)?.name ?? "Custom Layout") : null;

  return (
    <div
      className={cn("flex min-h-full flex-col", screen.board && "fixed inset-0 z-50 overflow-auto bg-background")}
      data-testid="hud-page"
    >
      {screen.board ? (
        // A strip of its own above the grid, so the buttons never cover the top row's titles.
        <div className="flex shrink-0 justify-end gap-1 px-2 pt-2 opacity-40 hover:opacity-100">
          {!screen.browser && (
            <Button size="sm" variant="outline" title="Enter Browser Fullscreen" onClick={screen.enterBrowser}>
              <MonitorIcon className="size-4" />
              Browser Fullscreen
            </Button>
          )}
          <Button
            size="sm"
            variant="outline"
            title={screen.browser ? "Exit Fullscreen" : "Exit Dashboard Fullscreen (Esc)"}
            onClick={screen.exit}
          >
            <MinimizeIcon className="size-4" />
            Exit Fullscreen
          </Button>
        </div>
      ) : (
        <>
          <HudTabBar tabs={tabs} rotation={rotation} onStep={step} />
          <HudToolbar
            layoutName={currentLayout}
            feed={feed}
            connected={connected}
            editing={editing}
            undo={{ can: tabs.canUndo, count: tabs.undoCount, hint: tabs.undoHint, run: tabs.undo }}
            layoutsMenu={
              <SavedLayoutsMenu
                saved={saved}
                onSave={(name) => saved.save(name, layouts, widgets)}
                onOverwrite={(layout) => saved.overwrite(layout.id, layouts, widgets)}
                onLoad={(layout) => {
                  tabs.updateActive({ layouts: structuredClone(layout.layouts), widgets: structuredClone(layout.widgets) });
                  saved.setCurrentId(layout.id);
                }}
                onReset={() => {
                  tabs.updateActive({ layouts: defaultLayouts(), widgets: resetWidgets() });
                  saved.setCurrentId(null);
                }}
              />
            }
            onRefresh={() => void refresh()}
            onAddWidget={addWidget}
            onClearAll={() => setWidgets([], { ...layouts, lg: [], md: [], sm: [] }, "Clear all widgets")}
            onFullscreen={screen.toggleBoard}
            onToggleEdit={() => setEditing((on) => !on)}
          />
        </>
      )}
      {/* The shown dashboard heads its widgets for screen readers; its name is on the tab above. */}
      <h2 className="sr-only">{active.name}</h2>
      <HudGrid
        key={active.id}
        widgets={widgets}
        layouts={layouts}
        context={context}
        onLayoutsChange={(reported, byUser) => {
          if (sameLayouts(layouts, reported)) return;
          // Compaction after an add, a removal or an undo is the grid's doing, not an edit to undo.
          tabs.updateActive({ layouts: plainLayouts(reported) }, editing && byUser ? "Layout change" : undefined);
        }}
        onWidgetChange={onWidgetChange}
        onRemoveWidget={onRemoveWidget}
        fillHeight={screen.board}
      />
      {supervising && <SupervisedAgent feed={feed} {...supervising} onDone={closeSupervision} />}
      {transfer && <TransferDialog request={transfer} onClose={() => setTransfer(null)} />}
    </div>
  );
}
