import { isInsideHost } from "./invoke";
import { opener } from "./plugins";

// The host's URL opener hands addresses to the system; only these schemes may reach it or a new tab.
const OPENABLE_SCHEMES = new Set(["http:", "https:", "mailto:", "tel:"]);

export function isOpenableAddress(url: string): boolean {
  try {
    return OPENABLE_SCHEMES.has(new URL(url).protocol);
  } catch {
    return false;
  }
}

/**
 * Opens an address outside the app: the host's URL opener inside the desktop host, else a new tab
 * without opener or referrer. An address of any other scheme is refused before anything opens; the
 * opener's own failure is passed on.
 */
export async function openExternalAddress(url: string): Promise<void> {
  if (!isOpenableAddress(url)) throw new Error(`not an openable address: ${url}`);
  if (isInsideHost()) await opener.openUrl(url);
  else window.open(url, "_blank", "noopener,noreferrer");
}
