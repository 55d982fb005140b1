import { useEffect } from "react";
import { startDesktopUpdateClient } from "./startDesktopUpdateClient";

/** Starts the desktop update client once the application root is up. */
export function DesktopUpdateEffect() {
  useEffect(() => {
    let stop: (() => void) | undefined;
    let disposed = false;
    startDesktopUpdateClient()
      .then((stopClient) => (disposed ? stopClient() : (stop = stopClient)))
      .catch((error) => console.error("Failed to start the update client:", error));
    return () => {
      disposed = true;
      stop?.();
    };
  }, []);
  return null;
}
