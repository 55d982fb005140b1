import { commands, invoke, osPlatform } from "@/lib/host";
import { sleep } from "@/lib/utils";

export const PENDING_FCM_KEY = "pending_fcm_notification";
export const FCM_AVAILABLE_KEY = "fcm_data_available";
const OPEN_DELAY_MS = 500;

interface PendingData {
  notification_id?: string | number;
  action?: string;
  route?: string;
}

function raiseOpen(data: PendingData): void {
  setTimeout(() => {
    window.dispatchEvent(
      new CustomEvent("pushNotificationOpen", {
        detail: { notification_id: data.notification_id, route: data.route || "dashboard/support" },
      }),
    );
  }, OPEN_DELAY_MS);
}

// The native store keeps its notification until cleared; one that could not be cleared is
// remembered so that focus and visibility, which often come together, do not open it twice.
const unclearable = new Set<string>();

async function handle(text: string, fromNativeStore: boolean): Promise<void> {
  let data: PendingData;
  try {
    data = JSON.parse(text) as PendingData;
  } catch (error) {
    console.error("Dropping a pending notification that does not parse:", error);
    return;
  }
  if (data.notification_id === undefined || data.notification_id === null || !data.action) return;
  if (fromNativeStore) {
    try {
      await commands.clearPendingNotification();
    } catch (error) {
      console.error("Failed to clear the pending notification:", error);
      unclearable.add(text);
    }
  }
  if (data.action === "open_notification_modal") raiseOpen(data);
}

async function takeAndroidData(): Promise<string | null> {
  const stored = localStorage.getItem(PENDING_FCM_KEY);
  if (stored) {
    localStorage.removeItem(PENDING_FCM_KEY);
    return stored;
  }
  if (!localStorage.getItem(FCM_AVAILABLE_KEY)) return null;
  localStorage.removeItem(FCM_AVAILABLE_KEY);
  for (let look = 0; look < 3; look++) {
    await sleep(2000);
    const arrived = localStorage.getItem(PENDING_FCM_KEY);
    if (arrived) return arrived;
  }
  return null;
}

async function launchData(): Promise<string | null> {
  const platform = await osPlatform().catch(() => "");
  if (platform === "ios") {
    const data = await invoke<unknown>("get_ios_launch_notification").catch(() => null);
    if (!data) return null;
    await invoke("clear_ios_launch_notification").catch(() => undefined);
    return typeof data === "string" ? data : JSON.stringify(data);
  }
  if (platform === "android") return takeAndroidData();
  return null;
}

async function pickUp(): Promise<void> {
  let pending: string | null = null;
  try {
    pending = await commands.getPendingNotification();
  } catch {
    // a host without the store: nothing waits there
  }
  if (pending && !unclearable.has(pending)) {
    await handle(pending, true);
    return;
  }
  const found = await launchData();
  if (!found) return;
  await handle(found, false);
  localStorage.removeItem(PENDING_FCM_KEY);
  localStorage.removeItem(FCM_AVAILABLE_KEY);
}

let running: Promise<void> | null = null;

/** Looks once for a notification that started or woke the app; runs one at a time. */
export function checkPendingNotification(): Promise<void> {
  running ??= pickUp().finally(() => (running = null));
  return running;
}

export function forgetPendingNotificationsForTests(): void {
  unclearable.clear();
  running = null;
}
