import { useEffect } from "react";
import { isInsideHost } from "@/lib/host";
import { checkPendingNotification } from "./pendingNotification";
import { installPushEvents } from "./pushEvents";
import { installPushOpenRelay } from "./pushOpenRelay";

const PICK_UP_AFTER_MS = [2000, 4000, 6000];

/** Inside a host: push events, and the pick-up of a notification waiting after start or on return. */
export function PendingNotificationEffect() {
  useEffect(() => {
    if (!isInsideHost()) return;
    const stopRelay = installPushOpenRelay();
    void installPushEvents();
    const run = () => void checkPendingNotification().catch((error) => console.error("Pending notification check failed:", error));
    const timers = PICK_UP_AFTER_MS.map((delay) => setTimeout(run, delay));
    const onVisible = () => document.visibilityState === "visible" && run();
    window.addEventListener("focus", run);
    document.addEventListener("visibilitychange", onVisible);
    return () => {
      stopRelay();
      timers.forEach(clearTimeout);
      window.removeEventListener("focus", run);
      document.removeEventListener("visibilitychange", onVisible);
    };
  }, []);
  return null;
}
