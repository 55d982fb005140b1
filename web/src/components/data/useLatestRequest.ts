import { useMemo, useRef } from "react";

/**
 * Numbers each request; `isCurrent(id)` is false once a newer one started, so a late answer to
 * a superseded request is dropped instead of overwriting the newer one.
 */
export function useLatestRequest() {
  const latest = useRef(0);
  return useMemo(
    () => ({
      begin: () => ++latest.current,
      isCurrent: (id: number) => id === latest.current,
    }),
    [],
  );
}
