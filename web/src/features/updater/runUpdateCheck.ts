import { getCurrentWindow, osPlatform } from "@/lib/host";
import { storageKeys } from "@/lib/storageKeys";
import { monitorUpdateProgress } from "./monitorUpdateProgress";
import { runStandardUpdate } from "./standardUpdate";
import { askToUpdate, tell } from "./updateDialogs";
import { MIN_AUTO_CHECK_INTERVAL_MS, SILENT_INSTALL_IDLE_MS, updateCheckState as state } from "./updateCheckState";
import { UpdaterServiceClient } from "./UpdaterServiceClient";
import { withTimeout } from "./withTimeout";

const INSTALL_LIMIT_MS = 30_000;
// Where the updater service runs beside the program (Windows service, systemd unit on Linux).
const SERVICE_PLATFORMS: readonly string[] = ["windows", "linux"];

const nextFrame = () => new Promise<void>((resolve) => requestAnimationFrame(() => resolve()));

/** How long the main window has been out of focus (0 when focused or unknown). */
async function unfocusedFor(): Promise<number> {
  try {
    if (await getCurrentWindow().isFocused()) return 0;
    return state.unfocusedSince === null ? 0 : Date.now() - state.unfocusedSince;
  } catch (error) {
    console.error("Error checking window focus:", error);
    return 0;
  }
}

function installErrorText(error: unknown): string {
  if (!(error instanceof Error)) return "Failed to install update.";
  if (error.message.includes("public key") || error.message.includes("signature")) {
    return "Security verification failed. The update may not be authentic or security keys are missing.";
  }
  if (error.message.includes("timed out")) return "Update server not responding. Please try again later.";
  return error.message;
}

/** Answers true when progress monitoring took over the in-progress flag. */
async function checkThroughService(id: string, manual: boolean, silent: boolean): Promise<boolean> {
  const client = new UpdaterServiceClient();
  const started = await client.startCheck();
  if (!started) {
    if (manual) {
      await tell(
        "The updater service couldn't be contacted, using standard update mechanism instead. This may require elevated permissions to complete.",
        "Update Method",
        "info",
        "Continue",
      );
    }
    await runStandardUpdate(manual, silent);
    return false;
  }
  const update = await client.checkForUpdates(started);
  if (!update.available) {
    if (manual) await tell("You are on the latest version. Stay awesome!", "No Update Available", "info");
    return false;
  }
  if (!update.version) {
    console.error(`[Update Check ${id}] Update available but version is missing`);
    if (manual) await tell("Update check failed. Unable to get version information.", "Update Check Failed", "error");
    return false;
  }
  if (silent) {
    if (!update.url) {
      console.error(`[Update Check ${id}] Missing required update information for silent install`);
      return false;
    }
    try {
      await client.downloadAndInstall(update.version, update.url, update.signature);
      void monitorUpdateProgress(client, true);
      return true;
    } catch (error) {
      console.error(`[Update Check ${id}] Silent update failed:`, error);
      return false;
    }
  }
  if (!(await askToUpdate(update.version, update.body ?? ""))) return false;
  try {
    if (!update.url) throw new Error("Missing required update information (version or URL)");
    const ok = await withTimeout(client.downloadAndInstall(update.version, update.url, update.signature), INSTALL_LIMIT_MS);
    if (ok) {
      void monitorUpdateProgress(client, false);
      return true;
    }
    await tell("Update could not be installed. Signature verification may have failed.", "Update Failed", "error");
  } catch (error) {
    console.error(`[Update Check ${id}] Update installation error:`, error);
    await tell(installErrorText(error), "Update Failed", "error");
  }
  return false;
}

/** One desktop update check, manual (from the user menu) or automatic. */
export async function runUpdateCheck(manual: boolean): Promise<void> {
  const id = String(Date.now());
  if (state.updateCheckInProgress) {
    if (manual) await tell("An update check is already in progress. Please wait.", "Update Check", "info");
    return;
  }
  if (manual) state.activeManualCheckId = id;
  else if (Date.now() - state.lastCheckAt < MIN_AUTO_CHECK_INTERVAL_MS) return;
  state.lastCheckAt = Date.now();
  localStorage.setItem(storageKeys.updaterInitialCheckDone, "true");
  state.updateCheckInProgress = true;
  let monitoring = false;
  try {
    await nextFrame();
    if (manual && state.activeManualCheckId !== id) return;
    const silent = !manual && (await unfocusedFor()) >= SILENT_INSTALL_IDLE_MS;
    if (!SERVICE_PLATFORMS.includes(await osPlatform())) {
      await runStandardUpdate(manual, silent);
      return;
    }
    try {
      monitoring = await checkThroughService(id, manual, silent);
    } catch (error) {
      console.error(`[Update Check ${id}] Error in Windows update service check:`, error);
      if (manual) await tell("Unable to connect to update server. Please try again later.", "Update Check Failed", "error");
    }
  } catch (error) {
    console.error(`[Update Check ${id}] Error checking for updates:`, error);
    if (manual) await tell("Failed to check for updates. Please try again later.", "Update Check Failed", "error");
  } finally {
    if (!monitoring) state.updateCheckInProgress = false;
    if (manual && state.activeManualCheckId === id) state.activeManualCheckId = null;
  }
}
