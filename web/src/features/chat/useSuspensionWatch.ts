import { useEffect } from "react";

const TICK_MS = 1000;
const GAP_MS = 2000;

/** While the page is hidden, a gap between ticks means the machine slept; on return `onReturn` runs. */
export function useSuspensionWatch(onReturn: () => void): void {
  useEffect(() => {
    let suspended = false;
    let last = Date.now();
    let timer: ReturnType<typeof setInterval> | undefined;
    const watch = () => {
      last = Date.now();
      timer = setInterval(() => {
        const now = Date.now();
        if (now - last > GAP_MS) suspended = true;
        last = now;
      }, TICK_MS);
    };
    const onVisibility = () => {
      if (document.hidden) {
        if (!timer) watch();
        return;
      }
      clearInterval(timer);
      timer = undefined;
      if (suspended) {
        suspended = false;
        onReturn();
      }
    };
    document.addEventListener("visibilitychange", onVisibility);
    if (document.hidden) watch();
    return () => {
      document.removeEventListener("visibilitychange", onVisibility);
      clearInterval(timer);
    };
  }, [onReturn]);
}
