export type DashboardTheme = "light" | "dark";

// Uids come from the route and from the assistant's messages; only these characters reach an address.
const SAFE_UID = /^[A-Za-z0-9_-]+$/;

export const isSafeUid = (uid: string) => SAFE_UID.test(uid);

/** The Grafana path of a dashboard given by uid or by path, in the app's theme. */
export function dashboardPath(target: { uid: string } | { path: string }, theme: DashboardTheme): string {
  if ("uid" in target) return `/d/${target.uid}/${target.uid}?kiosk&theme=${theme}`;
  return `/${target.path}${target.path.includes("?") ? "&" : "?"}theme=${theme}`;
}

/** Inside the desktop host the frame goes through the back end's bootstrap address with a one-time token. */
export function hostFrameAddress(apiBase: string, token: string, path: string): string {
  const address = new URL(`${apiBase}/api/grafana-bootstrap`);
  address.searchParams.set("token", token);
  address.searchParams.set("path", path);
  return address.toString();
}

export const browserFrameAddress = (origin: string, path: string) => `${origin}/grafana${path}`;
