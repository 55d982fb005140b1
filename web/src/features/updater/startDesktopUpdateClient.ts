import { isInsideHost, osPlatform } from "@/lib/host";
import { storageKeys } from "@/lib/storageKeys";
import { runUpdateCheck } from "./runUpdateCheck";
import { noteInitialCheckMarkAtLoad, startPeriodicUpdateChecks } from "./updateCheckWorker";
import { watchWindowFocus } from "./watchWindowFocus";

const SESSION_START_KEY = "updater_session_start";
const DAY_MS = 86_400_000;
const FIRST_CHECK_DELAY_MS = 2000;

/** At load inside the desktop host: focus watch, the first check of the day, the hourly worker. */
export async function startDesktopUpdateClient(): Promise<() => void> {
  if (!isInsideHost()) return () => undefined;
  const platform = await osPlatform().catch(() => "");
  if (platform === "android" || platform === "ios") return () => undefined;
  noteInitialCheckMarkAtLoad();
  void watchWindowFocus();
  const started = Number(localStorage.getItem(SESSION_START_KEY));
  if (!started || Date.now() - started > DAY_MS) {
    localStorage.setItem(SESSION_START_KEY, String(Date.now()));
    localStorage.removeItem(storageKeys.updaterInitialCheckDone);
  }
  let timer: ReturnType<typeof setTimeout> | undefined;
  if (localStorage.getItem(storageKeys.updaterInitialCheckDone) !== "true") {
    timer = setTimeout(
      () => void runUpdateCheck(false).catch((error) => console.error("Background update check failed:", error)),
      FIRST_CHECK_DELAY_MS,
    );
  }
  const stopWorker = typeof Worker === "undefined" ? () => undefined : startPeriodicUpdateChecks(1, true);
  return () => {
    clearTimeout(timer);
    stopWorker();
  };
}
