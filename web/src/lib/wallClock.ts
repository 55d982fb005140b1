import { useSyncExternalStore } from "react";

// One ticker for the page: each reader re-renders only when what it shows changes.
const readers = new Set<() => void>();
let now = Date.now();
let ticker: ReturnType<typeof setInterval> | null = null;

function subscribe(reader: () => void): () => void {
  readers.add(reader);
  if (ticker === null) {
    now = Date.now();
    ticker = setInterval(() => {
      now = Date.now();
      readers.forEach((read) => read());
    }, 1000);
  }
  return () => {
    readers.delete(reader);
    if (readers.size === 0 && ticker !== null) {
      clearInterval(ticker);
      ticker = null;
    }
  };
}

/**
 * What `show` makes of the time now, refreshed every second; the component renders again only when that
 * value changes (so `show` answers text or a number, at the granularity it is shown).
 */
export function useWallClock<T extends string | number | boolean>(show: (now: number) => T): T {
  return useSyncExternalStore(subscribe, () => show(now));
}
