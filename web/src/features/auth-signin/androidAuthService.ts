import { opener } from "@/lib/host";
import { asCancellation, microsoftSignInAddress } from "./microsoftSignInAddress";
import { looksLikeSignInLink, linkText } from "./signInLink";

const ARM_AFTER_MS = 500;
const RETURN_GRACE_MS = 1000;
const TIMEOUT_MS = 300_000;

interface AndroidAuthBridge {
  launchChromeCustomTab(url: string): void;
}

export const isAndroidAuthAvailable = (platform: string) => platform === "android";

/** Resolves when a sign-in link comes back; returning to the app without one cancels. */
function waitForLink(): Promise<void> {
  return new Promise((resolve, reject) => {
    let armed = false;
    let returnTimer: ReturnType<typeof setTimeout> | undefined;
    const armTimer = setTimeout(() => (armed = true), ARM_AFTER_MS);
    const timeout = setTimeout(() => finish(new Error("Authentication timeout")), TIMEOUT_MS);
    const onLink = (event: Event) => {
      const link = linkText((event as CustomEvent).detail);
      if (link && looksLikeSignInLink(link)) finish();
    };
    const onReturn = () => {
      if (!armed || document.visibilityState === "hidden" || returnTimer) return;
      returnTimer = setTimeout(() => finish(new Error("Authentication cancelled by user")), RETURN_GRACE_MS);
    };
    function finish(error?: Error) {
      clearTimeout(armTimer);
      clearTimeout(timeout);
      clearTimeout(returnTimer);
      window.removeEventListener("app-deep-link", onLink);
      document.removeEventListener("visibilitychange", onReturn);
      window.removeEventListener("focus", onReturn);
      if (error) reject(error);
      else resolve();
    }
    window.addEventListener("app-deep-link", onLink);
    document.addEventListener("visibilitychange", onReturn);
    window.addEventListener("focus", onReturn);
  });
}

/** Microsoft sign-in in a browser custom tab; the host's link intake completes it. */
export async function authenticateWithMicrosoft(authType: string, platform: string): Promise<void> {
  if (!isAndroidAuthAvailable(platform)) throw new Error("This authentication method is only available on Android");
  try {
    const waiting = waitForLink();
    const address = microsoftSignInAddress(authType, "android-jwt");
    const android = (window as unknown as { AndroidAuth?: AndroidAuthBridge }).AndroidAuth;
    if (android) android.launchChromeCustomTab(address);
    else await opener.openUrl(address);
    await waiting;
  } catch (error) {
    throw asCancellation(error);
  }
}
