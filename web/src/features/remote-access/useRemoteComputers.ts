import { useCallback, useEffect, useRef, useState } from "react";
import { toast } from "sonner";
import { openExternalAddress } from "@/lib/host";
import { usePermissions } from "@/lib/session/usePermissions";
import { useDebouncedValue } from "@/lib/useDebouncedValue";
import { nextThreeStepSort, type ThreeStepSort } from "@/components/data/threeStepSort";
import { createLatestQueryRunner } from "./latestQueryRunner";
import { NO_MANAGE_PERMISSION_TEXT, REMOTE_MANAGE_PERMISSION } from "./permissions";
import { remoteAccessApi } from "./remoteAccessApi";
import { toReleasedLicenses } from "./seatRules";
import type { Computer, ComputerPage, ComputerQuery, ReleasedLicense, RemoteUser } from "./types";

const SEARCH_DEBOUNCE_MS = 250;
const CONNECT_BUSY_MS = 5000;

export interface Pagination {
  page: number;
  pageSize: number;
  total: number;
  totalPages: number;
}

/** The computers page's data: the list and its controls, users, released licences, connecting. */
export function useRemoteComputers(signedInUsername: string | undefined) {
  const canManage = usePermissions().hasPermission(REMOTE_MANAGE_PERMISSION);
  const [searchQuery, setSearchText] = useState("");
  const search = useDebouncedValue(searchQuery, SEARCH_DEBOUNCE_MS);
  const [page, setPage] = useState(1);
  const [pageSize, setPageSize] = useState(10);
  const [sort, setSort] = useState<ThreeStepSort>({ sortBy: null, sortOrder: "asc" });
  const [reloads, setReloads] = useState(0);
  const [computers, setComputers] = useState<Computer[]>([]);
  const [loading, setLoading] = useState(true);
  const [error, setError] = useState<string | null>(null);
  const [pagination, setPagination] = useState<Pagination>({ page: 1, pageSize: 10, total: 0, totalPages: 0 });
  const [users, setUsers] = useState<RemoteUser[]>([]);
  const [releasedLicenses, setReleasedLicenses] = useState<ReleasedLicense[]>([]);
  const [connectingComputers, setConnecting] = useState<Record<string, boolean>>({});
  const busyTimers = useRef(new Set<ReturnType<typeof setTimeout>>());

  const [runner] = useState(() =>
    createLatestQueryRunner<ComputerQuery, ComputerPage>({
      run: remoteAccessApi.computers,
      onAnswer: (answer, query) => {
        setComputers(answer.items ?? []);
        setPagination({ page: answer.page, pageSize: query.pageSize, total: answer.total, totalPages: answer.total_pages });
        setError(null);
      },
      onError: (failure) => {
        console.error("Error fetching computers:", failure);
        setError("Failed to fetch computers");
      },
      onBusy: setLoading,
    }),
  );

  useEffect(() => {
    runner.request({ search, page, pageSize, sortBy: sort.sortBy, sortOrder: sort.sortOrder });
  }, [runner, search, page, pageSize, sort, reloads]);

  const reloadComputers = useCallback(() => setReloads((count) => count + 1), []);

  const loadReleasedLicenses = useCallback(async () => {
    try {
      const answer = await remoteAccessApi.revokedAssignments();
      if (Array.isArray(answer)) setReleasedLicenses(toReleasedLicenses(answer));
      else {
        console.error("Invalid data returned from getRevokedAssignments:", answer);
        setReleasedLicenses([]);
      }
    } catch (failure) {
      console.error("Error fetching revoked assignments:", failure);
      setReleasedLicenses([]);
    }
  }, []);

  useEffect(() => {
    if (!canManage) return;
    remoteAccessApi
      .users()
      .then(setUsers)
      .catch((failure) => console.error("Error fetching users:", failure));
    void loadReleasedLicenses();
  }, [canManage, loadReleasedLicenses]);

  useEffect(() => {
    const timers = busyTimers.current;
    return () => timers.forEach(clearTimeout);
  }, []);

  const setSearchQuery = (text: string) => {
    setPage(1);
    setSearchText(text);
  };

  const markConnecting = (sessionId: string, busy: boolean) => setConnecting((marks) => ({ ...marks, [sessionId]: busy }));

  const isUserAssignedToComputer = (computer: Computer) =>
    signedInUsername !== undefined && computer.assigned_users.some((user) => user.username === signedInUsername);

  const connectToComputer = async (sessionId: string) => {
    const computer = computers.find((candidate) => candidate.session_id === sessionId);
    if (!computer) {
      toast.error("Computer not found");
      return;
    }
    if (!isUserAssignedToComputer(computer)) {
      toast.error("You are not assigned to this computer and cannot connect to it");
      return;
    }
    markConnecting(sessionId, true);
    try {
      const { url } = await remoteAccessApi.connect(sessionId);
      if (!url) {
        markConnecting(sessionId, false);
        return;
      }
      await openExternalAddress(url);
      const timer = setTimeout(() => {
        busyTimers.current.delete(timer);
        markConnecting(sessionId, false);
      }, CONNECT_BUSY_MS);
      busyTimers.current.add(timer);
    } catch (failure) {
      console.error("Error connecting to computer:", failure);
      toast.error("Failed to connect to the remote computer");
      markConnecting(sessionId, false);
    }
  };

  const assignUserToDevice = async (userId: number, computerId: number): Promise<boolean> => {
    if (!canManage) {
      toast.error(NO_MANAGE_PERMISSION_TEXT);
      return false;
    }
    try {
      await remoteAccessApi.assignUser(computerId, userId);
      reloadComputers();
      return true;
    } catch (failure) {
      console.error("Error assigning user:", failure);
      return false;
    }
  };

  return {
    canManage,
    searchQuery,
    setSearchQuery,
    computers,
    loading,
    error,
    users,
    releasedLicenses,
    loadReleasedLicenses,
    reloadComputers,
    connectToComputer,
    assignUserToDevice,
    isUserAssignedToComputer,
    connectingComputers,
    pagination,
    changePage: setPage,
    changePageSize: (size: number) => {
      setPageSize(size);
      setPage(1);
    },
    sortBy: sort.sortBy,
    sortOrder: sort.sortOrder,
    changeSort: (column: string) => {
      setSort((current) => nextThreeStepSort(current, column));
    },
  };
}

export type RemoteComputersData = ReturnType<typeof useRemoteComputers>;
