import { useCallback, useEffect, useRef, useState } from "react";
import { ticketApi } from "@/features/tickets";
import { applyGuideEvent, emptyGuideResult, type GuideResult } from "./guideProgress";

export type GuideStage = "idle" | "running" | "done";

/** Runs the support guide over a description and follows its progress. */
export function useGuideRun(onFinished: () => void) {
  const [stage, setStage] = useState<GuideStage>("idle");
  const [progress, setProgress] = useState(0);
  const [showProgress, setShowProgress] = useState(false);
  const [result, setResult] = useState<GuideResult>(emptyGuideResult);
  const timers = useRef<ReturnType<typeof setTimeout>[]>([]);
  const finished = useRef(onFinished);
  useEffect(() => {
    finished.current = onFinished;
  }, [onFinished]);
  useEffect(() => () => timers.current.forEach(clearTimeout), []);

  const run = useCallback(async (description: string) => {
    setStage("running");
    setShowProgress(true);
    setResult(emptyGuideResult());
    let shown = 5;
    setProgress(shown);
    // A slow rise until the first event arrives.
    const rise = setInterval(() => {
      shown = Math.min(shown + 0.5, 30);
      setProgress(shown);
    }, 50);
    let current = emptyGuideResult();
    let count = 0;
    try {
      for await (const event of ticketApi.generateTicketGuide(description)) {
        clearInterval(rise);
        count += 1;
        const applied = applyGuideEvent(current, event, count, shown);
        current = applied.result;
        shown = applied.progress;
        setResult(current);
        setProgress(shown);
      }
    } catch (error) {
      console.error("Error generating summary:", error);
    } finally {
      clearInterval(rise);
    }
    setProgress(100);
    timers.current.push(
      setTimeout(() => {
        setStage("done");
        setShowProgress(false);
        timers.current.push(setTimeout(() => finished.current(), 80));
      }, 300),
    );
  }, []);

  const reset = useCallback(() => {
    setStage("idle");
    setResult(emptyGuideResult());
    setProgress(0);
  }, []);

  return { stage, progress, showProgress, result, setResult, run, reset };
}
