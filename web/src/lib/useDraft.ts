import { useCallback, useSyncExternalStore } from "react";

// Kept in memory only: a draft lives as long as the app runs, and a sign-out loads the page afresh.
const drafts = new Map<string, string>();
const listeners = new Set<() => void>();

function subscribe(listener: () => void): () => void {
  listeners.add(listener);
  return () => listeners.delete(listener);
}

function write(key: string, text: string): void {
  if (text) drafts.set(key, text);
  else drafts.delete(key);
  listeners.forEach((listener) => listener());
}

export type DraftUpdate = string | ((current: string) => string);

/**
 * Text typed but not yet sent, kept per `key` (one ticket, one chat) while the app runs, so that leaving and coming
 * back finds it again. Writing "" (after sending) forgets it. The setter stays bound to its key, so an answer that
 * comes back after the user moved on writes to the draft it belongs to.
 */
export function useDraft(key: string): [string, (update: DraftUpdate) => void] {
  const text = useSyncExternalStore(subscribe, () => drafts.get(key) ?? "");
  return [text, useDraftWriter(key)];
}

/** The draft's setter alone, for a part of the page that writes the draft but does not show it. */
export function useDraftWriter(key: string): (update: DraftUpdate) => void {
  return useCallback((update: DraftUpdate) => write(key, typeof update === "function" ? update(drafts.get(key) ?? "") : update), [key]);
}
