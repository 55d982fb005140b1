import { useCallback, useEffect, useState } from "react";
import { toast } from "sonner";
import { companyApi } from "../api/companyApi";
import type { AvailableBoard, BoardPreference } from "../api/companyTypes";

/** The company's first board preference and the boards it may choose from. */
export function useBoardPreference(companyId: number, enabled: boolean) {
  const [preference, setPreference] = useState<BoardPreference | null>(null);
  const [boards, setBoards] = useState<AvailableBoard[]>([]);
  const [loading, setLoading] = useState(false);

  const load = useCallback(
    (isAlive: () => boolean = () => true) => {
      setLoading(true);
      Promise.all([companyApi.boardPreferences(companyId), companyApi.availableBoards()])
        .then(([preferences, available]) => {
          if (!isAlive()) return;
          setPreference(preferences[0] ?? null);
          setBoards(available);
        })
        .catch(() => {
          if (isAlive()) toast.error("Failed to load board preferences");
        })
        .finally(() => {
          if (isAlive()) setLoading(false);
        });
    },
    [companyId],
  );

  useEffect(() => {
    if (!enabled) return;
    let alive = true;
    load(() => alive);
    return () => {
      alive = false;
    };
  }, [enabled, load]);

  return { preference, setPreference, boards, loading, reload: load };
}
