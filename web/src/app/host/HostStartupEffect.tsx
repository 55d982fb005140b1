import { useEffect } from "react";
import { authService } from "@/lib/api/authService";
import { commands, getCurrentWindow, isInsideHost, osPlatform } from "@/lib/host";
import { installCloseRequestHandler } from "./closeRequestHandler";
import { platformClasses } from "./platformClasses";
import { fitWindowToScreen } from "./windowFitting";

/** Inside the host, the version goes into the log once at start, for support sessions. */
export function logAppVersion(): void {
  if (!isInsideHost()) return;
  commands
    .getAppVersion()
    .then((version) => console.info(`App version: ${version}`))
    .catch((error) => console.error("Failed to get app version:", error));
}

/** Inside the host: restores the session, marks the platform, fits the window, handles close. */
export function HostStartupEffect() {
  useEffect(() => {
    if (!isInsideHost()) return;
    let unlistenClose: (() => void) | undefined;
    let disposed = false;

    authService.checkAndRestoreSession().catch((error) => console.error("App: Failed to restore session:", error));
    const onVisible = () => {
      if (document.visibilityState !== "visible") return;
      authService.checkAndRestoreSession().catch((error) => console.error("App: Failed to restore session on visibility change:", error));
    };
    document.addEventListener("visibilitychange", onVisible);

    (async () => {
      try {
        const platform = await osPlatform();
        document.body.classList.add(...platformClasses(platform, navigator.userAgent, navigator.maxTouchPoints));
        if (platform === "android" || platform === "ios") return;
        const window = getCurrentWindow();
        await fitWindowToScreen(window);
        const unlisten = await installCloseRequestHandler(window);
        if (disposed) unlisten?.();
        else unlistenClose = unlisten;
      } catch (error) {
        console.error("Failed to detect platform:", error);
      }
    })();

    return () => {
      disposed = true;
      document.removeEventListener("visibilitychange", onVisible);
      unlistenClose?.();
    };
  }, []);
  return null;
}
