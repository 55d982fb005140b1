import { useCallback, useRef } from "react";

/**
 * Numbers each request; `isCurrent(id)` is false once a newer one started, so a late answer to
 * a superseded request is dropped instead of overwriting the newer one.
 */
export function useLatestRequest() {
  const latest = useRef(0);
  const begin = useCallback(() => ++latest.current, []);
  const isCurrent = useCallback((id: number) => id === latest.current, []);
  return { begin, isCurrent };
}
