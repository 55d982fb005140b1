import { sleep } from "@/lib/utils";
import type { UpdateStatusRecord } from "./serviceProtocol";
import { tell } from "./updateDialogs";
import { updateCheckState } from "./updateCheckState";

const POLL_MS = 5000;
const MAX_POLLS = 60;
const TOLERATED_FAILURES = 3;

export interface StatusSource {
  fetchUpdateStatus(): Promise<UpdateStatusRecord>;
}

const failed = (status: UpdateStatusRecord) => !status.success || status.message.includes("Error");
const succeeded = (status: UpdateStatusRecord) => status.message.includes("Complete") || status.message.includes("success");
// The service's idle answer reads "No active update process"; its details carry "Status: Idle".
const idle = (status: UpdateStatusRecord) =>
  status.message.includes("Idle") ||
  status.message.includes("No active update process") ||
  Boolean(status.details?.includes("Status: Idle"));

/**
 * Follows an installation through the service's status, 5 s apart. Failure is decided before
 * success, so a failed completion is never reported as installed.
 */
export async function monitorUpdateProgress(client: StatusSource, silent = false): Promise<void> {
  const finish = () => {
    updateCheckState.updateCheckInProgress = false;
  };
  for (let poll = 1; ; poll++) {
    await sleep(POLL_MS);
    if (poll > MAX_POLLS) {
      if (!silent) await tell("Update is taking longer than expected. It may continue in the background.", "Update In Progress", "info");
      return finish();
    }
    let status: UpdateStatusRecord;
    try {
      status = await client.fetchUpdateStatus();
    } catch (error) {
      console.error("Error polling for update status:", error);
      if (poll > TOLERATED_FAILURES) {
        if (!silent)
          await tell("Unable to monitor update progress. The update may still be in progress.", "Update Status Unknown", "warning");
        return finish();
      }
      continue;
    }
    if (failed(status)) {
      if (silent) console.error(`Silent update failed: ${status.message}`);
      else await tell(`Update failed: ${status.message}`, "Update Failed", "error");
      return finish();
    }
    if (succeeded(status)) {
      if (!silent) await tell("Update has been installed successfully. The application will restart shortly.", "Update Complete", "info");
      return finish();
    }
    if (idle(status) && poll > 3) {
      if (!silent) await tell("The update process seems to have stalled. Please try again later.", "Update Status Unknown", "warning");
      return finish();
    }
    if (!silent && poll >= 12 && poll % 6 === 0)
      await tell(`Update in progress: ${status.details ?? status.message}`, "Update Status", "info");
  }
}
