import { useCallback, useEffect, useRef } from "react";

/**
 * Passes a value on after `delayMs` of quiet. `flush` passes a waiting value on at once; unmounting
 * flushes too, so closing a form never drops its last keystrokes.
 */
export function useDebouncedCommit<T>(commit: (value: T) => void, delayMs = 300) {
  const latestCommit = useRef(commit);
  const pending = useRef<{ value: T } | null>(null);
  const timer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);

  useEffect(() => {
    latestCommit.current = commit;
  }, [commit]);

  const flush = useCallback(() => {
    clearTimeout(timer.current);
    const waiting = pending.current;
    pending.current = null;
    if (waiting) latestCommit.current(waiting.value);
  }, []);

  const schedule = useCallback(
    (value: T) => {
      pending.current = { value };
      clearTimeout(timer.current);
      timer.current = setTimeout(flush, delayMs);
    },
    [delayMs, flush],
  );

  useEffect(() => flush, [flush]);
  return { schedule, flush };
}
