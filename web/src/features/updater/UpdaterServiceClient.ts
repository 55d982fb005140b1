import { apiUrl } from "@/lib/api/apiUrl";
import { app, commands } from "@/lib/host";
import { sleep } from "@/lib/utils";
import { checkRequest, installRequest, statusRequest, type ServiceRequest, type UpdateCheckResult } from "./serviceProtocol";
import { failedStatus, readServiceReply, UnreadableReply, updateStatusOf, type ServiceReply, type UpdateStatus } from "./updateStatus";
import { withTimeout } from "./withTimeout";

const REQUEST_LIMIT_MS = 5000;
const RETRYABLE = ["Connection refused", "timed out", "Failed to connect"];
const STATUS_POLLS = 5;
const STATUS_POLL_MS = 1000;

const textOf = (error: unknown) => (error instanceof Error ? error.message : String(error));

/** Talks to the updater service through the host's relay command. */
export class UpdaterServiceClient {
  readonly endpoints = [`${apiUrl}/api/updater`];
  readonly maxRetries = 3;

  /** Up to three tries; only "service not reachable" failures are tried again, 500 ms × the try apart. */
  async sendRequest(request: ServiceRequest): Promise<ServiceReply> {
    let lastError: unknown = null;
    for (let attempt = 1; attempt <= this.maxRetries; attempt++) {
      try {
        return readServiceReply(await commands.communicateWithUpdaterService(JSON.stringify(request)));
      } catch (error) {
        lastError = error;
        if (error instanceof UnreadableReply || !RETRYABLE.some((phrase) => textOf(error).includes(phrase))) break;
        await sleep(500 * attempt);
      }
    }
    throw lastError ?? new Error("Failed to communicate with updater service after multiple retries");
  }

  async getCurrentVersion(): Promise<string> {
    try {
      return await app.version();
    } catch (error) {
      console.error("Failed to get app version:", error);
      return "0.0.0";
    }
  }

  /**
   * Starts a check with the one CheckForUpdate it sends: the service's answer, or null when the
   * service cannot be reached or refuses (the check then falls back to the built-in updater).
   */
  async startCheck(): Promise<UpdateStatus | null> {
    try {
      const reply = await withTimeout(this.sendRequest(checkRequest(await this.getCurrentVersion(), this.endpoints)), REQUEST_LIMIT_MS);
      return reply.success ? updateStatusOf(reply) : null;
    } catch (error) {
      console.error("Updater service not available:", error);
      return null;
    }
  }

  /** The service's status; a failed request throws (the progress monitor tolerates a few). */
  async fetchUpdateStatus(): Promise<UpdateStatus> {
    return updateStatusOf(await withTimeout(this.sendRequest(statusRequest()), REQUEST_LIMIT_MS));
  }

  async getUpdateStatus(): Promise<UpdateStatus> {
    try {
      return await this.fetchUpdateStatus();
    } catch (error) {
      console.error("Error getting update status:", error);
      return failedStatus(textOf(error));
    }
  }

  /** Follows a started check until the service knows whether there is an update. */
  async checkForUpdates(started: UpdateStatus): Promise<UpdateCheckResult> {
    try {
      return await this.follow(started);
    } catch (error) {
      console.error("Error checking for updates via service:", error);
      return { available: false };
    }
  }

  private async follow(started: UpdateStatus): Promise<UpdateCheckResult> {
    let status = started;
    if (status.state.kind === "checking") {
      await sleep(STATUS_POLL_MS);
      for (let poll = 0; poll < STATUS_POLLS; poll++) {
        status = await this.fetchUpdateStatus();
        if (status.state.kind !== "checking") break;
        await sleep(STATUS_POLL_MS);
      }
    }
    if (status.state.kind !== "available") return { available: false };
    const { version, url, signature, notes } = status.state.update;
    return { available: true, version, url, signature, body: notes };
  }

  async downloadAndInstall(version: string, url: string, signature?: string): Promise<boolean> {
    try {
      return (await this.sendRequest(installRequest(version, url, signature))).success;
    } catch (error) {
      console.error("Error installing update via service:", error);
      throw error;
    }
  }
}
