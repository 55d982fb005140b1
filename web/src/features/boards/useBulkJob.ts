import { useCallback, useEffect, useRef, useState } from "react";
import { toast } from "sonner";
import { IDLE_JOB, observeJobStatus } from "./boardRules";
import type { BulkJobStatus } from "./boardTypes";
import { boardsApi } from "./boardsApi";

const POLL_MS = 3000;

/** The back end's bulk board job: its status, polled while it runs, and the local mark while one starts. */
export function useBulkJob() {
  const track = useRef(IDLE_JOB);
  const starting = useRef(false);
  const [status, setStatus] = useState<BulkJobStatus | null>(null);
  const [running, setRunning] = useState(false);
  const [polling, setPolling] = useState(false);

  const check = useCallback(async () => {
    try {
      const next = await boardsApi.getBulkStatus();
      const seen = observeJobStatus(track.current, Boolean(next.is_running), starting.current);
      track.current = seen.track;
      setStatus(next);
      setRunning(seen.track.running);
      setPolling(seen.poll);
      if (seen.completed) toast.success("Bulk update completed");
    } catch (error) {
      console.error("Failed to check bulk update status:", error);
    }
  }, []);

  useEffect(() => {
    void check();
  }, [check]);

  useEffect(() => {
    if (!polling) return;
    const timer = setInterval(() => void check(), POLL_MS);
    return () => clearInterval(timer);
  }, [polling, check]);

  const markStarting = useCallback(() => {
    starting.current = true;
    track.current = { ...track.current, running: true };
    setRunning(true);
    setPolling(true);
  }, []);

  /** The start request was answered; `accepted` false drops the local mark and stops polling. */
  const startAnswered = useCallback(
    (accepted: boolean) => {
      starting.current = false;
      if (accepted) {
        setTimeout(() => void check(), 500);
        return;
      }
      track.current = { ...track.current, running: track.current.seenRunning };
      setRunning(track.current.seenRunning);
      setPolling(track.current.seenRunning);
    },
    [check],
  );

  return { status, running, markStarting, startAnswered };
}

export type BulkJob = ReturnType<typeof useBulkJob>;
