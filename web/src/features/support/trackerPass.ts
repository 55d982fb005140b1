import type { ActiveCallback, CallbackState } from "@/lib/activeCallbacks";

/** What one pass of status checks found for a call: gone, or in a state. */
export type CheckOutcome = { callId: string; removed: true } | { callId: string; removed: false; state: CallbackState };

const KNOWN: CallbackState[] = ["disconnected", "transferred", "answered"];

export function outcomeOf(callId: string, reply: { exists: boolean; state?: string }): CheckOutcome {
  if (!reply.exists) return { callId, removed: true };
  const state = KNOWN.includes(reply.state as CallbackState) ? (reply.state as CallbackState) : "active";
  return { callId, removed: false, state };
}

/**
 * Applies a finished pass to the list as it is now, so a callback added during the pass
 * survives. Null when nothing changed.
 */
export function applyPass(current: ActiveCallback[], outcomes: CheckOutcome[]): ActiveCallback[] | null {
  let changed = false;
  const next: ActiveCallback[] = [];
  for (const callback of current) {
    const outcome = outcomes.find((entry) => entry.callId === callback.call_id);
    if (!outcome) next.push(callback);
    else if (outcome.removed) changed = true;
    else {
      if ((callback.state ?? "active") !== outcome.state) changed = true;
      next.push({ ...callback, state: outcome.state });
    }
  }
  return changed ? next : null;
}

/** " (1 disconnected)" and the like, for each non-active state present. */
export function stateCounts(list: ActiveCallback[]): string {
  return KNOWN.map((state) => [state, list.filter((callback) => callback.state === state).length] as const)
    .filter(([, count]) => count > 0)
    .map(([state, count]) => ` (${count} ${state})`)
    .join("");
}
