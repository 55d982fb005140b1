import { sleep } from "@/lib/utils";
import { tell } from "./updateDialogs";
import { updateCheckState } from "./updateCheckState";
import type { UpdateState, UpdateStatus } from "./updateStatus";

const POLL_MS = 5000;
const MAX_POLLS = 60;
const TOLERATED_FAILURES = 3;

export interface StatusSource {
  fetchUpdateStatus(): Promise<UpdateStatus>;
}

/** The failure's words, when the installation failed. */
function failure(state: UpdateState): string | null {
  if (state.kind === "failed") return state.message;
  if (state.kind === "complete" && !state.succeeded) return state.message;
  return null;
}

/** Follows an installation through the service's status, 5 s apart. */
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
    let status: UpdateStatus;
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
    const failed = failure(status.state);
    if (failed !== null) {
      if (silent) console.error(`Silent update failed: ${failed}`);
      else await tell(`Update failed: ${failed}`, "Update Failed", "error");
      return finish();
    }
    if (status.state.kind === "complete") {
      if (!silent) await tell("Update has been installed successfully. The application will restart shortly.", "Update Complete", "info");
      return finish();
    }
    if (status.state.kind === "idle" && poll > 3) {
      if (!silent) await tell("The update process seems to have stalled. Please try again later.", "Update Status Unknown", "warning");
      return finish();
    }
    if (!silent && poll >= 12 && poll % 6 === 0) await tell(`Update in progress: ${status.details}`, "Update Status", "info");
  }
}
