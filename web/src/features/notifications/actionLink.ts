import { isInsideHost, opener } from "@/lib/host";

export type ActionTarget =
  { kind: "page"; path: string; search: Record<string, string> | undefined } | { kind: "external"; url: string } | null;

/**
 * Where a notification's action link leads: a path of this app, or an address on another
 * origin, which must be opened outside rather than turned into an in-app path.
 */
export function actionTarget(actionUrl: string, origin: string = window.location.origin): ActionTarget {
  let url: URL;
  try {
    url = new URL(actionUrl, origin);
  } catch {
    return null;
  }
  if (url.origin !== origin) return url.protocol === "http:" || url.protocol === "https:" ? { kind: "external", url: url.href } : null;
  const search = Object.fromEntries(url.searchParams.entries());
  return { kind: "page", path: url.pathname, search: Object.keys(search).length > 0 ? search : undefined };
}

/** Opens an outside address: the host's opener inside the desktop host, else a new tab. */
export function openExternalLink(url: string): void {
  if (isInsideHost()) opener.openUrl(url).catch((error) => console.error("Failed to open link:", error));
  else window.open(url, "_blank", "noopener,noreferrer");
}
