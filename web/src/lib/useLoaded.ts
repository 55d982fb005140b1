import { useEffect, useState } from "react";

/**
 * Runs `load` on mount and whenever it changes (null loads nothing) and keeps the answer of the
 * latest run only. `load` handles its own failures and answers a fall-back; anything it lets
 * through is logged and leaves the previous value. A change of `reloadKey` loads again.
 */
export function useLoaded<T>(load: (() => Promise<T>) | null, initial: T, reloadKey: unknown = 0) {
  const [value, setValue] = useState<T>(initial);
  const [loading, setLoading] = useState(load !== null);
  useEffect(() => {
    if (!load) return;
    let live = true;
    setLoading(true);
    load()
      .then((answer) => {
        if (live) setValue(answer);
      })
      .catch((error) => console.error("Failed to load:", error))
      .finally(() => {
        if (live) setLoading(false);
      });
    return () => {
      live = false;
    };
  }, [load, reloadKey]);
  return { value, setValue, loading };
}
