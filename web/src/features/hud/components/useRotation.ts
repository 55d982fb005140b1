import { useEffect, useState } from "react";
import { DEFAULT_ROTATION_SECONDS } from "../rotation";

/** Shows the next tab every interval while on, with a countdown of the seconds left. */
export function useRotation(tabCount: number, activeId: string, showNext: () => void) {
  const [rotating, setRotating] = useState(false);
  const [interval, setIntervalSeconds] = useState(DEFAULT_ROTATION_SECONDS);
  const [left, setLeft] = useState(interval);
  const on = rotating && tabCount > 1;

  useEffect(() => {
    if (!on) return;
    setLeft(interval);
    const next = setTimeout(showNext, interval * 1000);
    const tick = setInterval(() => setLeft((seconds) => (seconds <= 1 ? interval : seconds - 1)), 1000);
    return () => {
      clearTimeout(next);
      clearInterval(tick);
    };
  }, [on, interval, activeId, tabCount, showNext]);

  return { rotating: on, setRotating, interval, setInterval: setIntervalSeconds, secondsLeft: left };
}
