import { useEffect, useRef, useState } from "react";

/** Seconds left of a rate-limit wait, one down each second; `onDone` once it would reach 1 or less. */
export function useCountdown(onDone: () => void) {
  const [seconds, setSeconds] = useState<number | null>(null);
  const done = useRef(onDone);
  done.current = onDone;
  useEffect(() => {
    if (seconds === null) return;
    const timer = setTimeout(() => {
      if (seconds - 1 <= 1) {
        setSeconds(null);
        done.current();
      } else setSeconds(seconds - 1);
    }, 1000);
    return () => clearTimeout(timer);
  }, [seconds]);
  return [seconds, setSeconds] as const;
}
