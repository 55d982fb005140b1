import { useCallback, useEffect, useRef, useState } from "react";

/** Keys that stay marked for a while after being added (change marks, departures). */
export function useTransientKeys<T = true>() {
  const [marks, setMarks] = useState<ReadonlyMap<string, T>>(new Map());
  const timers = useRef(new Set<ReturnType<typeof setTimeout>>());

  const mark = useCallback((entries: [string, T][], ms: number) => {
    if (entries.length === 0) return;
    setMarks((current) => new Map([...current, ...entries]));
    const timer = setTimeout(() => {
      timers.current.delete(timer);
      setMarks((current) => {
        const next = new Map(current);
        for (const [key, value] of entries) if (next.get(key) === value) next.delete(key);
        return next;
      });
    }, ms);
    timers.current.add(timer);
  }, []);

  useEffect(() => {
    const pending = timers.current;
    return () => pending.forEach(clearTimeout);
  }, []);
  return { marks, mark };
}
