import { useCallback, useEffect, useRef, useState } from "react";
import { CALLBACK_STATUS_CHANGED, readActiveCallbacks, sameCall, writeActiveCallbacks, type ActiveCallback } from "@/lib/activeCallbacks";
import { ticketApi } from "@/features/tickets";
import { applyPass, outcomeOf, type CheckOutcome } from "./trackerPass";

const CHECK_EVERY_MS = 10_000;
const CHECK_AFTER_CHANGE_MS = 15_000;

/** The requested callbacks, kept current from storage, "callbackEnded" and status checks. */
export function useActiveCallbacks(): ActiveCallback[] {
  const [list, setList] = useState<ActiveCallback[]>(readActiveCallbacks);
  const checking = useRef(false);

  useEffect(() => {
    const reload = () => setList(readActiveCallbacks());
    const ended = (event: Event) => {
      const callId = String((event as CustomEvent<{ call_id?: string | number }>).detail?.call_id ?? "");
      if (!callId) return;
      const current = readActiveCallbacks();
      const kept = current.filter((callback) => !sameCall(callback.call_id, callId));
      if (kept.length !== current.length) writeActiveCallbacks(kept);
    };
    window.addEventListener(CALLBACK_STATUS_CHANGED, reload);
    window.addEventListener("callbackEnded", ended);
    return () => {
      window.removeEventListener(CALLBACK_STATUS_CHANGED, reload);
      window.removeEventListener("callbackEnded", ended);
    };
  }, []);

  const checkAll = useCallback(async () => {
    if (checking.current) return;
    checking.current = true;
    const outcomes: CheckOutcome[] = [];
    try {
      for (const callback of readActiveCallbacks()) {
        try {
          outcomes.push(outcomeOf(callback.call_id, await ticketApi.checkCallbackStatus(callback.call_id)));
        } catch (error) {
          console.error("Error checking callback status:", error);
        }
      }
      const next = applyPass(readActiveCallbacks(), outcomes);
      if (next) writeActiveCallbacks(next);
    } finally {
      checking.current = false;
    }
  }, []);

  // Both timers restart whenever the list changes.
  useEffect(() => {
    if (list.length === 0) return;
    const every = setInterval(() => void checkAll(), CHECK_EVERY_MS);
    const once = setTimeout(() => void checkAll(), CHECK_AFTER_CHANGE_MS);
    return () => {
      clearInterval(every);
      clearTimeout(once);
    };
  }, [list, checkAll]);

  return list;
}
