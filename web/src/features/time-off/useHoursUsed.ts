import { useEffect, useState } from "react";
import { toast } from "sonner";
import { ptoService } from "./ptoService";

export interface HoursUsedState {
  loading: boolean;
  hours: number | null;
  bonusUsed: boolean;
}

const TEXT = "Failed to load hours used";

/** Hours used this year and whether the bonus is spent; reloaded when edit mode or the request changes. */
export function useHoursUsed(editMode: boolean, requestId: string | undefined): HoursUsedState {
  const [state, setState] = useState<HoursUsedState>({ loading: true, hours: null, bonusUsed: false });
  useEffect(() => {
    let live = true;
    setState((previous) => ({ ...previous, loading: true }));
    ptoService
      .getHoursUsed(editMode ? requestId : undefined)
      .then((answer) => {
        if (!live) return;
        if (!answer.success) toast.error(TEXT, { description: answer.message });
        setState({ loading: false, hours: answer.success ? answer.hours : null, bonusUsed: Boolean(answer.has_used_bonus) });
      })
      .catch((error: unknown) => {
        if (!live) return;
        console.error("Error loading hours used:", error);
        toast.error(TEXT, { duration: 5000, action: { label: "Close", onClick: () => undefined } });
        setState({ loading: false, hours: null, bonusUsed: false });
      });
    return () => {
      live = false;
    };
  }, [editMode, requestId]);
  return state;
}
