import { useState } from "react";

/** Which queues are being changed; one change at a time per queue. */
export function useQueueToggles() {
  const [busy, setBusy] = useState<ReadonlySet<number | string>>(new Set());
  const run = async (queueId: number | string, work: () => Promise<void>) => {
    if (busy.has(queueId)) return;
    setBusy((current) => new Set(current).add(queueId));
    try {
      await work();
    } finally {
      setBusy((current) => {
        const next = new Set(current);
        next.delete(queueId);
        return next;
      });
    }
  };
  return { busy, run };
}
