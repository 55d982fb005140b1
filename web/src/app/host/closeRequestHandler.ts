import type { HostWindow, UnlistenFn } from "@/lib/host";
import { storageKeys } from "@/lib/storageKeys";

/**
 * On the first close request of the page's life, forget the updater's first-check mark and
 * close the window 100 ms later (the host hides it to the tray). The update worker keeps
 * running: the program lives on in the tray and must still find updates.
 */
export async function installCloseRequestHandler(window: HostWindow): Promise<UnlistenFn | undefined> {
  let handled = false;
  try {
    return await window.onCloseRequested(() => {
      if (handled) return;
      handled = true;
      localStorage.removeItem(storageKeys.updaterInitialCheckDone);
      setTimeout(() => {
        window.close().catch((error) => console.error("Error closing window:", error));
      }, 100);
    });
  } catch (error) {
    console.error("Error setting up close listener:", error);
    return undefined;
  }
}
