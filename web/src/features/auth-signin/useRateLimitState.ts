import { useState } from "react";
import { useCountdown } from "./useCountdown";

/** Error text, rate-limited flag and countdown of a sign-in page. */
export function useRateLimitState() {
  const [error, setError] = useState<string | null>(null);
  const [rateLimited, setRateLimited] = useState(false);
  const clear = () => {
    setError(null);
    setRateLimited(false);
  };
  const [countdown, setCountdown] = useCountdown(clear);
  return {
    error,
    setError,
    rateLimited,
    countdown,
    clear: () => {
      clear();
      setCountdown(null);
    },
    /** Rate limited with this text; a countdown when the wait is known. */
    limit(text: string, seconds: number | undefined) {
      setRateLimited(true);
      setError(text);
      if (seconds !== undefined) setCountdown(seconds);
    },
  };
}
