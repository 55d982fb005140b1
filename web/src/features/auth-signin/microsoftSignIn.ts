import { apiUrl } from "@/lib/api/apiUrl";
import { isInsideHost, osPlatform } from "@/lib/host";
import { pageNavigation } from "@/lib/navigation";
import { AUTH_REDIRECT_KEY, redirectParam, sessionAuthType } from "./signInFlow";
import { beginSignInAttempt } from "./signInAttempt";

/** The platform's sign-in service, loaded on demand. */
async function serviceFor(platform: string) {
  if (platform === "ios") return import("./iosAuthService");
  if (platform === "android") return import("./androidAuthService");
  return import("./desktopAuthService");
}

/**
 * Starts a Microsoft sign-in. Inside a host it resolves when the platform's service has handed
 * the sign-in on; in a browser the page leaves for the back end's sign-in page.
 */
export async function startMicrosoftSignIn(): Promise<"handed-on" | "left-page"> {
  const redirect = redirectParam();
  if (redirect) localStorage.setItem(AUTH_REDIRECT_KEY, redirect);
  else localStorage.removeItem(AUTH_REDIRECT_KEY);
  const authType = sessionAuthType();
  beginSignInAttempt();
  if (!isInsideHost()) {
    const devMode = window.location.protocol === "http:" ? "&dev_mode=true" : "";
    pageNavigation.load(`${apiUrl}/api/microsoft-login?auth_type=${encodeURIComponent(authType)}${devMode}`);
    return "left-page";
  }
  const platform = await osPlatform();
  const service = await serviceFor(platform);
  await service.authenticateWithMicrosoft(authType, platform);
  return "handed-on";
}
