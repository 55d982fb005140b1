import { store } from "@/lib/store";
import { pageNavigation } from "@/lib/navigation";
import { sameOriginPath, homeForRole } from "./returnTarget";

export const AUTH_REDIRECT_KEY = "auth_redirect";

export const redirectParam = () => new URLSearchParams(window.location.search).get("redirect");

/** After sign-in: the same-origin `redirect` of the page, else the role's home page. */
export function goToReturnTarget(role: string | undefined): void {
  const target = sameOriginPath(redirectParam());
  pageNavigation.load(target ?? homeForRole(role));
}

export const sessionAuthType = () => store.getState().auth.authType;
