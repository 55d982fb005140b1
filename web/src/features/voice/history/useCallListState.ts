import { useState } from "react";
import type { Filters } from "@/components/data/tableTypes";
import { useIsNarrow } from "@/components/layout/AvailableWidthProvider";
import type { SortOrder } from "@/lib/api/conventions";
import { usePermissions } from "@/lib/session/usePermissions";
import { useRecordingPlayer } from "../player/useRecordingPlayer";

/** What a call history screen keeps across renders: layout, player, open entry, sort and the filters to export with. */
export function useCallListState<Entry>() {
  const narrow = useIsNarrow(900);
  const canPlay = usePermissions().hasPermission("voice_play_call_recordings");
  const player = useRecordingPlayer();
  const [listPage, setListPage] = useState(1);
  const [open, setOpen] = useState<Entry | null>(null);
  const [sort, setSort] = useState<{ by: string; order: SortOrder }>({ by: "start_time", order: "desc" });
  // Filters belong to the layout that reported them; switching layouts drops them.
  const [reported, setReported] = useState<{ narrow: boolean; filters: Filters }>({ narrow, filters: {} });
  const filters = reported.narrow === narrow ? reported.filters : {};
  const reportTableFilters = (next: Filters) => setReported({ narrow: false, filters: next });
  return { narrow, canPlay, player, listPage, setListPage, open, setOpen, sort, setSort, filters, reportTableFilters };
}
