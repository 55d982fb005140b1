import { invoke, opener } from "@/lib/host";
import { microsoftSignInAddress } from "./microsoftSignInAddress";
import { looksLikeSignInLink, linkText, SIGN_IN_LINK_PREFIX } from "./signInLink";

export const IOS_PENDING_DEEP_LINK_KEY = "ios_pendingDeepLink";
const LINK_WAIT_MS = 10_000;

interface WebAuthAnswer {
  success?: boolean;
  token?: string;
  error?: string;
}

// The iOS host's web-authentication-session plugin.
const webAuthSession = {
  authenticate: (authUrl: string) => invoke<WebAuthAnswer>("plugin:web-auth|authenticate", { authUrl, callbackScheme: "quorvelant-app" }),
};

export const isIOSAuthAvailable = (platform: string) => platform === "ios";

function raiseLink(url: string): void {
  window.dispatchEvent(
    new CustomEvent("app-deep-link", { detail: { url, source: "ios_auth_plugin", timestamp: new Date().toISOString() } }),
  );
}

function waitForLinkOrTimeout(): Promise<void> {
  return new Promise((resolve) => {
    const done = () => {
      clearTimeout(timer);
      window.removeEventListener("app-deep-link", onLink);
      resolve();
    };
    const onLink = (event: Event) => {
      const link = linkText((event as CustomEvent).detail);
      if (link && looksLikeSignInLink(link)) done();
    };
    const timer = setTimeout(done, LINK_WAIT_MS);
    window.addEventListener("app-deep-link", onLink);
  });
}

/** Microsoft sign-in through the system's web-authentication session. */
export async function authenticateWithMicrosoft(authType: string, platform: string): Promise<void> {
  if (!isIOSAuthAvailable(platform)) throw new Error("This authentication method is only available on iOS");
  const address = microsoftSignInAddress(authType, "ios-jwt");
  try {
    const waiting = waitForLinkOrTimeout();
    let answer: WebAuthAnswer;
    try {
      answer = await webAuthSession.authenticate(address);
    } catch (error) {
      if (/not found|not inside/i.test(error instanceof Error ? error.message : "")) {
        console.error("Web authentication session is not available:", error);
        await opener.openUrl(address);
        return;
      }
      throw error;
    }
    if (answer.success && answer.token) {
      const link = `${SIGN_IN_LINK_PREFIX}?session_id=${answer.token}`;
      localStorage.setItem(IOS_PENDING_DEEP_LINK_KEY, link);
      raiseLink(link);
      await waiting;
      return;
    }
    if (answer.success) return;
    if (answer.error?.includes("Failed to extract token")) {
      const id = answer.token?.includes("session_id=") ? answer.token.split("session_id=")[1]!.split("&")[0] : "";
      if (id) raiseLink(`${SIGN_IN_LINK_PREFIX}?session_id=${id}`);
      await waiting;
      return;
    }
    throw new Error(answer.error || "Authentication failed");
  } catch (error) {
    const message = error instanceof Error ? error.message : String(error);
    throw new Error(/cancel|abort/i.test(message) ? "Authentication cancelled by user" : message, { cause: error });
  }
}
