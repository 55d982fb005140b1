import { pageNavigation } from "@/lib/navigation";

type RouterNavigate = (options: { to: string; search?: Record<string, unknown>; replace?: boolean }) => unknown;

let routerNavigate: RouterNavigate | null = null;

/** Lets the link processors move within the app once the router is up, so their toasts stay visible. */
export function attachSignInRouter(navigate: RouterNavigate): () => void {
  routerNavigate = navigate;
  return () => {
    if (routerNavigate === navigate) routerNavigate = null;
  };
}

/** Goes to a page of the app after a sign-in: through the router when mounted, else a page load. */
export function goAfterSignIn(to: string, search?: Record<string, string | number>): void {
  if (routerNavigate) {
    void routerNavigate({ to, search, replace: true });
    return;
  }
  const query = search ? `?${new URLSearchParams(Object.entries(search).map(([key, value]) => [key, String(value)]))}` : "";
  pageNavigation.load(to + query);
}
