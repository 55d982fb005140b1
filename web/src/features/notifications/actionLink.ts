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
