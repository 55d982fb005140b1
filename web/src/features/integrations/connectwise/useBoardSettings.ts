import { useCallback, useEffect, useState } from "react";
import { toast } from "sonner";
import { preferencesOf, type BoardPreferences, type PsaBoard, type PsaPriority, type StatusPreference } from "./boardPreferenceTypes";
import { boardPreferencesApi } from "./connectwiseApi";

/** The board lists, the stored preferences and the statuses of the board chosen for status settings. */
export function useBoardSettings() {
  const [boards, setBoards] = useState<PsaBoard[]>([]);
  const [priorities, setPriorities] = useState<PsaPriority[]>([]);
  const [preferences, setPreferences] = useState<BoardPreferences>(preferencesOf(null));
  const [loading, setLoading] = useState(true);
  const [statusBoard, setStatusBoard] = useState<number | null>(null);
  const [statuses, setStatuses] = useState<StatusPreference[]>([]);
  const [statusesLoading, setStatusesLoading] = useState(false);

  const chooseStatusBoard = useCallback(async (boardId: number) => {
    setStatusBoard(boardId);
    setStatuses([]);
    setStatusesLoading(true);
    try {
      setStatuses(await boardPreferencesApi.getStatuses(boardId));
    } catch (error) {
      console.error("Failed to load board statuses:", error);
      toast.error("Failed to load board statuses");
    } finally {
      setStatusesLoading(false);
    }
  }, []);

  useEffect(() => {
    Promise.all([boardPreferencesApi.getBoards(), boardPreferencesApi.getPreferences(), boardPreferencesApi.getPriorities()])
      .then(([boardList, stored, priorityList]) => {
        setBoards(boardList ?? []);
        setPriorities(priorityList ?? []);
        if (stored) {
          const read = preferencesOf(stored);
          setPreferences(read);
          if (read.default_board !== null) void chooseStatusBoard(read.default_board);
        }
      })
      .catch((error: unknown) => {
        console.error("Failed to load boards:", error);
        toast.error("Failed to load boards");
      })
      .finally(() => setLoading(false));
  }, [chooseStatusBoard]);

  return {
    boards,
    priorities,
    preferences,
    setPreferences,
    loading,
    statusBoard,
    chooseStatusBoard,
    statuses,
    setStatuses,
    statusesLoading,
  };
}
