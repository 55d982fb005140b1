import { updater } from "@/lib/host";
import { askToUpdate, tell } from "./updateDialogs";
import { withTimeout } from "./withTimeout";

const CHECK_LIMIT_MS = 10_000;
const INSTALL_LIMIT_MS = 30_000;

const textOf = (error: unknown) => (error instanceof Error ? error.message : String(error));

/** The host's built-in updater: on other desktop platforms, and when the service cannot be reached. */
export async function runStandardUpdate(manual: boolean, silentInstall: boolean): Promise<void> {
  try {
    const update = await withTimeout(updater.check(), CHECK_LIMIT_MS);
    if (!update) {
      if (manual) await tell("You are on the latest version. Stay awesome!", "No Update Available", "info");
      return;
    }
    if (!update.version) {
      console.error("Update available but version is missing");
      if (manual) await tell("Update check failed. Unable to get version information.", "Update Check Failed", "error");
      return;
    }
    if (silentInstall) {
      await updater.downloadAndInstall().catch((error) => console.error("Silent update installation failed:", error));
      return;
    }
    if (!(await askToUpdate(update.version, `Release notes: ${update.body ?? ""}`))) return;
    try {
      await withTimeout(updater.downloadAndInstall(), INSTALL_LIMIT_MS);
    } catch (error) {
      console.error("Error during update process:", error);
      await tell(
        textOf(error).includes("timed out")
          ? "Update server not responding. Please try again later."
          : "Failed to apply the update. You may need administrator permissions.",
        "Update Failed",
        "error",
      );
    }
  } catch (error) {
    console.error("Error in standard update process:", error);
    if (manual) {
      await tell(
        textOf(error).includes("timed out")
          ? "Update server not responding. Please try again later."
          : "Failed to check for updates. Please try again later.",
        "Update Check Failed",
        "error",
      );
    }
  }
}
