interface Shared {
  answer: Promise<unknown>;
  settledAt: number | null;
}

const shared = new Map<string, Shared>();

/**
 * One request for every caller that asks for `key` while it runs or up to `reuseMs` after it answered, so that
 * the parts of one page that each need the same record (header, sidebar, the page itself) ask the back end once.
 * A failure is shared by the callers waiting for it and then forgotten, so the next caller asks again.
 */
export function sharedRequest<T>(key: string, load: () => Promise<T>, reuseMs = 10_000): Promise<T> {
  const known = shared.get(key);
  if (known && (known.settledAt === null || Date.now() - known.settledAt < reuseMs)) return known.answer as Promise<T>;
  const entry: Shared = { answer: load(), settledAt: null };
  shared.set(key, entry);
  entry.answer.then(
    () => (entry.settledAt = Date.now()),
    () => shared.get(key) === entry && shared.delete(key),
  );
  return entry.answer as Promise<T>;
}

/** Forgets every shared answer (tests start from none). */
export function forgetSharedRequests(): void {
  shared.clear();
}
