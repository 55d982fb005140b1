import { app, invoke, notification, osPlatform } from "@/lib/host";
import { initializeDeviceId } from "./deviceId";
import { pushApi } from "./pushApi";

const ASKED_KEY = "push_permission_asked";
export const LAST_TOKEN_KEY = "last_push_token";

export type PermissionStatus = "granted" | "denied" | "default";
type TokenAnswer = { success: true; token: string } | { success: false; error: string };

// The mobile hosts' push operations.
const mobilePush = {
  register: () => invoke<{ success?: boolean; token?: string; error?: string }>("plugin:push-notifications|register"),
  requestPermissions: () => invoke<{ status?: string }>("plugin:push-notifications|request_permissions"),
};

/** Device registration for push notifications inside the mobile hosts. */
class PushNotificationServiceImpl {
  private platform: string | null = null;
  private deviceId: string | null = null;
  private token: string | null = null;

  async detectPlatform(): Promise<string | null> {
    if (this.platform) return this.platform;
    try {
      this.platform = await osPlatform();
    } catch {
      return null;
    }
    return this.platform;
  }

  isMobilePlatform = (platform: string | null) => platform === "android" || platform === "ios";

  async validatePushSystem(): Promise<TokenAnswer> {
    const platform = await this.detectPlatform();
    if (!platform) return { success: false, error: "Platform not detected" };
    if (!this.isMobilePlatform(platform)) return { success: false, error: "Not a mobile platform" };
    try {
      const answer = await mobilePush.register();
      if (answer.success && answer.token) {
        this.token = answer.token;
        return { success: true, token: answer.token };
      }
      return { success: false, error: answer.error || (platform === "android" ? "Failed to get FCM token" : "Failed to get APNS token") };
    } catch (error) {
      const message = error instanceof Error ? error.message : String(error);
      return { success: false, error: platform === "ios" ? `iOS token failed: ${message}` : message };
    }
  }

  hasUserBeenAsked = () => localStorage.getItem(ASKED_KEY) === "true";
  setUserHasBeenAsked = (asked: boolean) => localStorage.setItem(ASKED_KEY, String(asked));

  async requestPermissions(): Promise<boolean> {
    const platform = await this.detectPlatform();
    if (!this.isMobilePlatform(platform)) return false;
    this.setUserHasBeenAsked(true);
    try {
      if (platform === "android") return (await notification.requestPermission()) === "granted";
      return (await mobilePush.requestPermissions()).status === "granted";
    } catch {
      return false;
    }
  }

  async getPermissionStatus(): Promise<PermissionStatus> {
    if (!this.isMobilePlatform(await this.detectPlatform())) return "default";
    const granted = await notification.isPermissionGranted().catch(() => false);
    if (granted) return "granted";
    return this.hasUserBeenAsked() ? "denied" : "default";
  }

  initializeDeviceId(): string | null {
    if (!this.platform) return null;
    this.deviceId = initializeDeviceId(this.platform);
    return this.deviceId;
  }

  getDeviceId = () => this.deviceId;
  getToken = () => this.token;

  async getDeviceRegistrationStatus() {
    if (!this.deviceId || !this.platform) return null;
    try {
      return await pushApi.status(this.deviceId, this.platform);
    } catch (error) {
      console.error("Failed to read push registration status:", error);
      return null;
    }
  }

  async registerDevice(token: string): Promise<boolean> {
    if (!this.deviceId || !this.platform || !token) return false;
    let name: string;
    let version: string;
    try {
      name = `${await app.name()} on ${this.platform}`;
      version = await app.version();
    } catch {
      name = `${this.platform} Device`;
      version = "1.0.0";
    }
    try {
      const answer = await pushApi.register({
        device_id: this.deviceId,
        platform: this.platform,
        ...(this.platform === "android" ? { fcm_token: token } : { apns_token: token }),
        device_name: name,
        app_version: version,
        application_id: "com.jexa.quorvelant",
      });
      return Boolean(answer.success);
    } catch (error) {
      console.error("Failed to register device for push notifications:", error);
      return false;
    }
  }

  async checkForTokenChanges(): Promise<{ tokenChanged: boolean; reregistered: boolean }> {
    try {
      const current = await this.validatePushSystem();
      if (!current.success) return { tokenChanged: false, reregistered: false };
      const held = (await this.getDeviceRegistrationStatus())?.registration_id ?? null;
      if (held === current.token) {
        localStorage.setItem(LAST_TOKEN_KEY, current.token);
        return { tokenChanged: false, reregistered: false };
      }
      const registered = await this.registerDevice(current.token);
      if (registered) localStorage.setItem(LAST_TOKEN_KEY, current.token);
      return { tokenChanged: true, reregistered: registered };
    } catch {
      return { tokenChanged: false, reregistered: false };
    }
  }
}

export const PushNotificationService = new PushNotificationServiceImpl();
