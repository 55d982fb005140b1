// Pushes bring every record anew; keeping the old object for a record whose content did not change lets
// the cards of unchanged agents and queue items skip their render.

function sameJson(a: unknown, b: unknown): boolean {
  if (a === b) return true;
  if (typeof a !== "object" || typeof b !== "object" || a === null || b === null) return false;
  if (Array.isArray(a) !== Array.isArray(b)) return false;
  const aKeys = Object.keys(a);
  if (aKeys.length !== Object.keys(b).length) return false;
  return aKeys.every((key) => Object.hasOwn(b, key) && sameJson((a as Record<string, unknown>)[key], (b as Record<string, unknown>)[key]));
}

/** `next` with each entry that equals its entry in `previous` replaced by that earlier object. */
export function shareUnchangedEntries<T>(previous: Record<string, T> | null | undefined, next: Record<string, T>): Record<string, T> {
  if (!previous) return next;
  const shared: Record<string, T> = {};
  for (const [key, entry] of Object.entries(next)) {
    const before = previous[key];
    shared[key] = before !== undefined && sameJson(before, entry) ? before : entry;
  }
  return shared;
}

/** `next` with each item that equals the earlier item of the same key replaced by that earlier object. */
export function shareUnchangedItems<T>(previous: T[] | null | undefined, next: T[], keyOf: (item: T) => string): T[] {
  if (!previous || previous.length === 0) return next;
  const byKey = new Map(previous.map((item) => [keyOf(item), item]));
  return next.map((item) => {
    const before = byKey.get(keyOf(item));
    return before !== undefined && sameJson(before, item) ? before : item;
  });
}
