import { useEffect, useState } from "react";

/** The time now, refreshed every second (the "Updated:" text and every elapsed time). */
export function useClock() {
  const [now, setNow] = useState(() => Date.now());
  useEffect(() => {
    const timer = setInterval(() => setNow(Date.now()), 1000);
    return () => clearInterval(timer);
  }, []);
  return now;
}
