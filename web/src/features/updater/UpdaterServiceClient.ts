import { apiUrl } from "@/lib/api/apiUrl";
import { app, commands } from "@/lib/host";
import { sleep } from "@/lib/utils";
import {
  checkRequest,
  installRequest,
  statusRequest,
  type ServiceRequest,
  type ServiceResponse,
  type UpdateCheckResult,
  type UpdateStatusRecord,
} from "./serviceProtocol";
import { withTimeout } from "./withTimeout";

const REQUEST_LIMIT_MS = 5000;
const RETRYABLE = ["Connection refused", "timed out", "Failed to connect"];

class UnreadableReply extends Error {}

const textOf = (error: unknown) => (error instanceof Error ? error.message : String(error));

/** Talks to the updater service through the host's relay command. */
export class UpdaterServiceClient {
  readonly endpoints = [`${apiUrl}/api/updater`];
  readonly maxRetries = 3;

  /** Up to three tries; only "service not reachable" failures are tried again, 500 ms × the try apart. */
  async sendRequest(request: ServiceRequest): Promise<ServiceResponse> {
    let lastError: unknown = null;
    for (let attempt = 1; attempt <= this.maxRetries; attempt++) {
      try {
        const reply = await commands.communicateWithUpdaterService(JSON.stringify(request));
        try {
          return JSON.parse(reply) as ServiceResponse;
        } catch (error) {
          throw new UnreadableReply(`Invalid reply from updater service: ${textOf(error)}`);
        }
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

  async isAvailable(): Promise<boolean> {
    try {
      const reply = await withTimeout(this.sendRequest(checkRequest(await this.getCurrentVersion(), this.endpoints)), REQUEST_LIMIT_MS);
      return reply.success;
    } catch (error) {
      console.error("Updater service not available:", error);
      return false;
    }
  }

  /** The service's status; a failed request throws (the progress monitor tolerates a few). */
  async fetchUpdateStatus(): Promise<UpdateStatusRecord> {
    const reply = await withTimeout(this.sendRequest(statusRequest()), REQUEST_LIMIT_MS);
    return {
      status: reply.message,
      version: reply.update_version ?? undefined,
      message: reply.message,
      details: reply.update_body ?? undefined,
      success: reply.success,
    };
  }

  async getUpdateStatus(): Promise<UpdateStatusRecord> {
    try {
      return await this.fetchUpdateStatus();
    } catch (error) {
      console.error("Error getting update status:", error);
      return { status: "Error", message: textOf(error), success: false };
    }
  }

  async checkForUpdates(): Promise<UpdateCheckResult> {
    try {
      return await this.check();
    } catch (error) {
      console.error("Error checking for updates via service:", error);
      return { available: false };
    }
  }

  private async check(): Promise<UpdateCheckResult> {
    const version = await this.getCurrentVersion();
    const first = await withTimeout(this.sendRequest(checkRequest(version, this.endpoints)), REQUEST_LIMIT_MS);
    if (first.success && first.message.includes("background")) {
      await sleep(1000);
      for (let poll = 0; poll < 5; poll++) {
        const status = await withTimeout(this.sendRequest(statusRequest()), REQUEST_LIMIT_MS);
        if (status.success && status.update_version && status.message.includes("available")) {
          return { available: true, version: status.update_version, ...(await this.details(version, status)) };
        }
        if (
          status.success &&
          ["No update available", "No active update process", "Current version"].some((text) => status.message.includes(text))
        ) {
          return { available: false };
        }
        if (!status.message.includes("Checking")) break;
        await sleep(1000);
      }
    }
    if (first.success && first.update_available && first.update_version) {
      return {
        available: true,
        version: first.update_version,
        url: first.update_url ?? undefined,
        body: first.update_body ?? undefined,
        signature: first.update_signature ?? undefined,
      };
    }
    return { available: false };
  }

  private async details(version: string, status: ServiceResponse): Promise<Omit<UpdateCheckResult, "available" | "version">> {
    try {
      const full = await this.sendRequest(checkRequest(version, this.endpoints));
      return {
        url: full.update_url ?? undefined,
        signature: full.update_signature ?? undefined,
        body: full.update_body ?? status.update_body ?? undefined,
      };
    } catch (error) {
      console.error("Error getting full update details:", error);
      return { body: status.update_body ?? undefined };
    }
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
