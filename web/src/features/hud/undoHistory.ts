import type { HudUndoEntry, HudWidget, LayoutSet } from "./hudTypes";

export const UNDO_LIMIT = 20;

export interface UndoHistory {
  entries: HudUndoEntry[];
  index: number;
}

export const emptyHistory = (): UndoHistory => ({ entries: [], index: -1 });

const entryOf = (layouts: LayoutSet, widgets: HudWidget[], action: string, now: number): HudUndoEntry => ({
  layouts: structuredClone(layouts),
  widgets: structuredClone(widgets),
  timestamp: now,
  action,
});

export const initialHistory = (layouts: LayoutSet, widgets: HudWidget[], now: number): UndoHistory => ({
  entries: [entryOf(layouts, widgets, "Initial state", now)],
  index: 0,
});

/** Records the state before an edit: later entries go, the newest 20 stay, the index moves to the new one. */
export function recordEdit(history: UndoHistory, layouts: LayoutSet, widgets: HudWidget[], action: string, now: number): UndoHistory {
  const kept = [...history.entries.slice(0, history.index + 1), entryOf(layouts, widgets, action, now)].slice(-UNDO_LIMIT);
  return { entries: kept, index: kept.length - 1 };
}

/** The state to restore and the history after it, or null at the start of the history. */
export function undo(history: UndoHistory): { restore: HudUndoEntry; history: UndoHistory } | null {
  if (history.index <= 0) return null;
  return { restore: history.entries[history.index]!, history: { ...history, index: history.index - 1 } };
}

export function undoHint(history: UndoHistory): string {
  if (history.index <= 0) return "Nothing to undo";
  const n = history.index;
  return `Undo: ${history.entries[n]!.action} (${n} ${n === 1 ? "edit" : "edits"} available)`;
}
