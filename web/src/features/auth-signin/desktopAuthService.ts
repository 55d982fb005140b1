import { apiUrl } from "@/lib/api/apiUrl";
import { CLOSE_REQUESTED_EVENT, createWebviewWindow, listen, windowByLabel, type UnlistenFn } from "@/lib/host";
import { pageNavigation } from "@/lib/navigation";
import { applyExchangeAnswer, loadSignedInUser } from "./sessionFromExchange";
import { asCancellation, microsoftSignInAddress } from "./microsoftSignInAddress";
import { oauthApi } from "./oauthApi";
import { endSignInAttempt } from "./signInAttempt";
import { AUTH_WINDOW_LABEL, sessionIdFromSuccessEvent } from "./signInSuccessEvent";

/** Emitted by the back end's page in the sign-in window with {sessionId}. */
export const SIGN_IN_SUCCESS_EVENT = "microsoft-auth-success";
export const SIGN_IN_TIMEOUT_MS = 300_000;

const destroyAuthWindow = () =>
  windowByLabel(AUTH_WINDOW_LABEL)
    .destroy()
    .catch(() => undefined);

const backendOrigin = () => new URL(apiUrl).origin;

/** Waits for the sign-in window's success event, the window's close, or the time-out. */
async function waitForSessionId(address: string): Promise<string> {
  const unlisteners: UnlistenFn[] = [];
  let timer: ReturnType<typeof setTimeout> | undefined;
  try {
    return await new Promise<string>((resolve, reject) => {
      timer = setTimeout(() => reject(new Error("Authentication timeout")), SIGN_IN_TIMEOUT_MS);
      listen<unknown>(SIGN_IN_SUCCESS_EVENT, (event) => {
        const id = sessionIdFromSuccessEvent(event, backendOrigin());
        if (id) resolve(id);
        else console.warn("Ignoring a sign-in success event that did not come from the back end's page");
      })
        .then((unlisten) => unlisteners.push(unlisten))
        .then(() =>
          listen<unknown>(CLOSE_REQUESTED_EVENT, (event) => {
            if (event.windowLabel === AUTH_WINDOW_LABEL) reject(new Error("Authentication cancelled by user"));
          }),
        )
        .then((unlisten) => unlisteners.push(unlisten))
        .then(() =>
          createWebviewWindow({
            label: AUTH_WINDOW_LABEL,
            url: address,
            title: "Sign in with Microsoft",
            width: 500,
            height: 700,
            resizable: false,
            center: true,
            decorations: true,
            focus: true,
          }).catch(() => {
            throw new Error("Failed to create auth window");
          }),
        )
        .catch(reject);
    });
  } finally {
    clearTimeout(timer);
    unlisteners.forEach((unlisten) => unlisten());
  }
}

async function completeDesktopSignIn(sessionId: string): Promise<void> {
  try {
    const answer = await oauthApi.retrieveOAuthTokens(sessionId);
    if (!answer.access || !answer.refresh) throw new Error("No tokens in the exchange answer");
    await applyExchangeAnswer({ access: answer.access, refresh: answer.refresh });
    const user = await loadSignedInUser();
    if (!user) throw new Error("GET /me failed");
    endSignInAttempt();
    const role = user.role;
    pageNavigation.load(role === "GUEST" ? "/dashboard/guest" : role ? "/dashboard/inbox/my-tickets" : "/dashboard/support");
  } catch (error) {
    console.error("Failed to complete authentication:", error);
    throw new Error("Failed to complete authentication", { cause: error });
  }
}

export const isDesktopAuthAvailable = (platform: string) => platform !== "ios" && platform !== "android";

/** Microsoft sign-in in the desktop host's own sign-in window. */
export async function authenticateWithMicrosoft(authType: string, platform: string): Promise<void> {
  if (!isDesktopAuthAvailable(platform)) throw new Error("This authentication method is only available on desktop platforms");
  await destroyAuthWindow();
  try {
    const sessionId = await waitForSessionId(microsoftSignInAddress(authType, "desktop-jwt"));
    await destroyAuthWindow();
    await completeDesktopSignIn(sessionId);
  } catch (error) {
    await destroyAuthWindow();
    endSignInAttempt();
    throw asCancellation(error);
  }
}
