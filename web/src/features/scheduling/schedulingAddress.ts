/**
 * Only an https page of another origin may be shown: the scheduling frame's sandbox allows
 * scripts and same-origin access, which would leave a page of our own origin unconfined.
 */
export function isSchedulableAddress(url: string | null | undefined, ownOrigin = window.location.origin): url is string {
  if (!url) return false;
  try {
    const parsed = new URL(url);
    return parsed.protocol === "https:" && parsed.origin !== ownOrigin;
  } catch {
    return false;
  }
}

/** The scheduling address of a reply, when it is one that may be opened. */
export function schedulingUrlOf(reply: { success?: boolean; scheduling_url?: string } | null | undefined): string | null {
  return reply?.success && isSchedulableAddress(reply.scheduling_url) ? reply.scheduling_url : null;
}
