/**
 * A return address after sign-in, as a path of this origin (path, query and fragment), or null.
 * "//host" and "/\host" look like paths but browsers read them as other hosts.
 */
export function sameOriginPath(value: string | null | undefined, origin: string = window.location.origin): string | null {
  if (!value) return null;
  if (/^[/\\][/\\]/.test(value)) return null;
  let url: URL;
  try {
    url = new URL(value, origin);
  } catch {
    return null;
  }
  if (url.origin !== origin) return null;
  return url.pathname + url.search + url.hash;
}

/** Where a signed-in user goes when no return address applies. */
export const homeForRole = (role: string | undefined | null) => (role === "GUEST" ? "/dashboard/guest" : "/dashboard/support");
