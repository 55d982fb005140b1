import { useCallback, useState } from "react";

/** A busy flag held while a task runs; the task handles its own failures. */
export function useRunning() {
  const [running, setRunning] = useState(false);
  const run = useCallback(async (task: () => Promise<void>) => {
    setRunning(true);
    try {
      await task();
    } finally {
      setRunning(false);
    }
  }, []);
  return [running, run] as const;
}
