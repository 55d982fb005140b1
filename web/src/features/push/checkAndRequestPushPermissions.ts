import { store } from "@/lib/store";
import { readJson, storageKeys } from "@/lib/storageKeys";
import { LAST_TOKEN_KEY, PushNotificationService as push } from "./PushNotificationService";

let running = false;

async function registerWith(token: string): Promise<void> {
  if (await push.registerDevice(token)) localStorage.setItem(LAST_TOKEN_KEY, token);
}

async function setUp(): Promise<void> {
  const { auth } = store.getState();
  if (!(auth.user ?? readJson(storageKeys.user)) || !auth.isAuthenticated) return;
  const platform = await push.detectPlatform();
  if (!push.isMobilePlatform(platform)) return;
  if (!push.initializeDeviceId()) return;
  const status = await push.getDeviceRegistrationStatus();
  if (status?.is_active) {
    await push.checkForTokenChanges();
    if ((await push.getPermissionStatus()) === "default") await push.requestPermissions();
    return;
  }
  const permission = await push.getPermissionStatus();
  if (permission === "denied") return;
  const token = await push.validatePushSystem();
  if (!token.success) return;
  if (permission === "granted") {
    push.setUserHasBeenAsked(true);
    await registerWith(token.token);
  } else if (await push.requestPermissions()) await registerWith(token.token);
}

/** The dashboard's push set-up; on the desktop it stops after the platform test. One run at a time. */
export async function checkAndRequestPushPermissions(): Promise<void> {
  if (running) return;
  running = true;
  try {
    await setUp();
  } catch (error) {
    console.error("Push notification set-up failed:", error);
  } finally {
    running = false;
  }
}
