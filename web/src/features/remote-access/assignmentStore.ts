import { remoteAccessApi } from "./remoteAccessApi";
import type { UserAssignments } from "./types";

export interface AssignmentSnapshot {
  userAssignments: UserAssignments;
  loading: boolean;
  loaded: boolean;
  error: string | null;
}

const SPACING_MS = 2000;

/** A shared cache of who is assigned to which computer; fetches never overlap and start 2 s apart. */
export function createAssignmentStore(load: () => Promise<UserAssignments>, now: () => number = Date.now) {
  let snapshot: AssignmentSnapshot = { userAssignments: {}, loading: false, loaded: false, error: null };
  let lastFetchAt: number | null = null;
  let deferred: ReturnType<typeof setTimeout> | null = null;
  const subscribers = new Set<() => void>();

  const update = (changes: Partial<AssignmentSnapshot>) => {
    snapshot = { ...snapshot, ...changes };
    subscribers.forEach((notify) => notify());
  };

  const fetchAssignments = async (canManage: boolean): Promise<void> => {
    if (!canManage || snapshot.loading) return;
    const elapsed = lastFetchAt === null ? SPACING_MS : now() - lastFetchAt;
    if (elapsed < SPACING_MS) {
      if (deferred) clearTimeout(deferred);
      deferred = setTimeout(() => {
        deferred = null;
        void fetchAssignments(canManage);
      }, SPACING_MS - elapsed);
      return;
    }
    lastFetchAt = now();
    update({ loading: true });
    try {
      const userAssignments = (await load()) ?? {};
      update({ userAssignments, error: null, loaded: true, loading: false });
    } catch (error) {
      console.error("Error fetching user assignments:", error);
      update({ error: "Failed to fetch user assignments", loading: false });
    }
  };

  return {
    getSnapshot: () => snapshot,
    subscribe(notify: () => void) {
      subscribers.add(notify);
      return () => subscribers.delete(notify);
    },
    fetch: fetchAssignments,
    reset() {
      if (deferred) clearTimeout(deferred);
      deferred = null;
      lastFetchAt = null;
      update({ userAssignments: {}, loading: false, loaded: false, error: null });
    },
  };
}

export const assignmentStore = createAssignmentStore(remoteAccessApi.userAssignments);
