import { useCallback, useEffect, useRef, useState } from "react";
import { defaultTabs, newTab } from "../hudDefaults";
import { readStoredTabs, storeTabs } from "../hudStorage";
import type { HudDashboardTab, HudWidget, LayoutSet } from "../hudTypes";
import { emptyHistory, initialHistory, recordEdit, undo as undoStep, undoHint, type UndoHistory } from "../undoHistory";

const RESTORE_WINDOW_MS = 30_000;

interface ClosedTab {
  tab: HudDashboardTab;
  index: number;
}

/** The board's tabs with their storage, the shown tab's undo history and the 30-second restore of a closed tab. */
export function useDashboardTabs() {
  const [tabs, setTabs] = useState<HudDashboardTab[]>(() => readStoredTabs() ?? defaultTabs(new Date()));
  const [activeId, setActiveId] = useState(() => tabs[0]!.id);
  // The history belongs to the tab it was recorded on; showing another tab starts a new one.
  const [undoState, setUndoState] = useState<{ tabId: string; history: UndoHistory }>({ tabId: activeId, history: emptyHistory() });
  const [closed, setClosed] = useState<ClosedTab | null>(null);
  const restoreTimer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);

  const active = tabs.find((tab) => tab.id === activeId) ?? tabs[0]!;
  const history =
    undoState.tabId === active.id && undoState.history.entries.length > 0
      ? undoState.history
      : initialHistory(active.layouts, active.widgets, Date.now());

  useEffect(() => () => clearTimeout(restoreTimer.current), []);

  const commit = useCallback((next: HudDashboardTab[]) => {
    setTabs(next);
    storeTabs(next);
  }, []);

  const showTab = useCallback((id: string) => {
    setActiveId(id);
    setUndoState({ tabId: id, history: emptyHistory() });
  }, []);

  /** Writes widgets and layouts into the shown tab; with an action name the state before is recorded for undo. */
  const updateActive = (patch: { widgets?: HudWidget[]; layouts?: LayoutSet }, action?: string) => {
    if (action) setUndoState({ tabId: active.id, history: recordEdit(history, active.layouts, active.widgets, action, Date.now()) });
    const updated = { ...active, ...patch, updatedAt: new Date().toISOString() };
    commit(tabs.map((tab) => (tab.id === active.id ? updated : tab)));
  };

  const undo = () => {
    const step = undoStep(history);
    if (!step) return;
    setUndoState({ tabId: active.id, history: step.history });
    const restored = {
      ...active,
      layouts: structuredClone(step.restore.layouts),
      widgets: structuredClone(step.restore.widgets),
      updatedAt: new Date().toISOString(),
    };
    commit(tabs.map((tab) => (tab.id === active.id ? restored : tab)));
  };

  const addTab = (name: string) => {
    const tab = newTab(`tab-${Date.now()}`, name, new Date());
    commit([...tabs, tab]);
    showTab(tab.id);
  };

  const renameTab = (id: string, name: string) =>
    commit(tabs.map((tab) => (tab.id === id ? { ...tab, name, updatedAt: new Date().toISOString() } : tab)));

  const moveTab = (fromId: string, toId: string) => {
    const from = tabs.findIndex((tab) => tab.id === fromId);
    const to = tabs.findIndex((tab) => tab.id === toId);
    if (from < 0 || to < 0 || from === to) return;
    const next = [...tabs];
    next.splice(to, 0, next.splice(from, 1)[0]!);
    commit(next);
  };

  const closeTab = (id: string) => {
    const index = tabs.findIndex((tab) => tab.id === id);
    if (index < 0 || tabs.length <= 1) return;
    const next = tabs.filter((tab) => tab.id !== id);
    commit(next);
    if (id === active.id) showTab(next[0]!.id);
    setClosed({ tab: tabs[index]!, index });
    clearTimeout(restoreTimer.current);
    restoreTimer.current = setTimeout(() => setClosed(null), RESTORE_WINDOW_MS);
  };

  const restoreTab = () => {
    if (!closed) return;
    const next = [...tabs];
    next.splice(Math.min(closed.index, next.length), 0, closed.tab);
    commit(next);
    showTab(closed.tab.id);
    setClosed(null);
    clearTimeout(restoreTimer.current);
  };

  return {
    tabs,
    active,
    showTab,
    updateActive,
    undo,
    canUndo: history.index > 0,
    undoCount: Math.max(0, history.index),
    undoHint: undoHint(history),
    addTab,
    renameTab,
    moveTab,
    closeTab,
    closedTab: closed?.tab ?? null,
    restoreTab,
  };
}

export type DashboardTabs = ReturnType<typeof useDashboardTabs>;
