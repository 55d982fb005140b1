import apiClient from "@/lib/api/apiClient";
import { checkedReply } from "@/lib/api/checkReply";
import { flag, optionalText, record, text } from "@/lib/api/replyShapes";
import { commands, isInsideHost, isOpenableAddress, openExternalAddress, osPlatform } from "@/lib/host";

const LAST_CHECK_KEY = "lastUpdateCheck";
const DAY_MS = 86_400_000;

export interface StoreUpdate {
  currentVersion: string;
  storeVersion: string;
  updateAvailable: boolean;
  storeUrl: string;
}

const storeAnswerReply = record({
  current_version: text,
  store_version: text,
  update_available: flag,
  store_url: text,
  error: optionalText,
});

/** The phone hosts' check for a newer version in the app store. */
class UpdateCheckerImpl {
  currentVersion = "";
  platformName: "ios" | "android" | "desktop" = "desktop";

  async initialize(): Promise<void> {
    try {
      this.currentVersion = await commands.getAppVersion();
      const platform = await osPlatform();
      this.platformName = platform === "ios" ? "ios" : platform === "android" ? "android" : "desktop";
    } catch (error) {
      console.error("[Update Checker] Failed to initialize:", error);
    }
  }

  private onPhone = () => isInsideHost() && this.platformName !== "desktop";

  shouldCheckForUpdate(): boolean {
    if (!this.onPhone()) return false;
    const last = Date.parse(localStorage.getItem(LAST_CHECK_KEY) ?? "");
    return Number.isNaN(last) || Date.now() - last > DAY_MS;
  }

  async checkForUpdate(): Promise<StoreUpdate | null> {
    try {
      const data = await checkedReply(
        storeAnswerReply,
        apiClient.get("/check-store-update", { params: { platform: this.platformName, current_version: this.currentVersion } }),
      );
      if (data.error) {
        console.error("[Update Checker] Store version check error:", data.error);
        return null;
      }
      return {
        currentVersion: data.current_version,
        storeVersion: data.store_version,
        updateAvailable: data.update_available,
        storeUrl: data.store_url,
      };
    } catch (error) {
      console.error("[Update Checker] Failed to check for updates:", error);
      return null;
    }
  }

  markUpdateChecked(): void {
    localStorage.setItem(LAST_CHECK_KEY, new Date().toISOString());
  }

  async openStore(url: string): Promise<void> {
    if (this.onPhone()) {
      try {
        await openExternalAddress(url);
        return;
      } catch (error) {
        console.error("[Update Checker] Failed to open the store:", error);
      }
    }
    if (isOpenableAddress(url)) window.open(url, "_blank");
  }
}

export const UpdateChecker = new UpdateCheckerImpl();
