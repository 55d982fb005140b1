import { useCallback, useEffect, useSyncExternalStore } from "react";
import { usePermissions } from "@/lib/session/usePermissions";
import { assignmentStore } from "./assignmentStore";
import { REMOTE_MANAGE_PERMISSION } from "./permissions";
import type { AssignedComputer } from "./types";

const NONE: AssignedComputer[] = [];

/** The shared assignment cache: who is assigned to which computer. */
export function useUserComputerAssignments() {
  const canManage = usePermissions().hasPermission(REMOTE_MANAGE_PERMISSION);
  const snapshot = useSyncExternalStore(assignmentStore.subscribe, assignmentStore.getSnapshot);
  useEffect(() => {
    const current = assignmentStore.getSnapshot();
    if (!current.loaded && !current.loading) void assignmentStore.fetch(canManage);
  }, [canManage]);
  const { userAssignments } = snapshot;
  const getAssignedComputersForUser = useCallback((userId: number) => userAssignments[String(userId)] ?? NONE, [userAssignments]);
  return {
    userAssignments,
    loading: snapshot.loading,
    error: snapshot.error,
    refreshAssignments: useCallback(() => assignmentStore.fetch(canManage), [canManage]),
    getAssignedComputersForUser,
    getAssignedComputerCount: (userId: number) => getAssignedComputersForUser(userId).length,
    hasActiveAssignment: (userId: number) => getAssignedComputersForUser(userId).length > 0,
  };
}
