import { useCallback, useState } from "react";
import { Download, RefreshCw } from "lucide-react";
import { GenericListView, type ListQuery } from "@/components/data/GenericListView";
import { GenericTableView } from "@/components/data/GenericTableView";
import type { Filters, TableColumn, TableQuery } from "@/components/data/tableTypes";
import { Button } from "@/components/ui/button";
import { voiceApi } from "../voiceApi";
import type { CallDetailGroup } from "./historyTypes";
import { RecordingPlayerPanel } from "../player/RecordingPlayerPanel";
import { capitalised, localDateTime } from "../shared/formats";
import { queryText } from "../shared/queryText";
import { type DefaultSort, listPaging, tablePaging } from "../shared/paging";
import { ResponsiveScreen } from "../shared/ResponsiveScreen";
import { ToneBadge } from "../shared/ToneBadge";
import { callbackColumn, callerColumn, dispositionColumn, queueColumn, startTimeColumn } from "./callColumns";
import { dispositionTone, groupedDuration } from "./callFormats";
import { CallGroupSheet } from "./CallGroupSheet";
import { CallListEntry } from "./CallListEntry";
import { RecordingsCell } from "./RecordingsCell";
import { useCallExport } from "./useCallExport";
import { useCallListState } from "./useCallListState";

/** The table's filters as the back end's query keys. */
const filterParams = (filters: Filters | TableQuery) => ({
  caller: filters.caller as string | undefined,
  agent_id: filters.agent_id as string | undefined,
  queue_name: filters.queue_name as string | undefined,
  disposition: filters.disposition as string | undefined,
  start_date: filters.start_time_from as string | undefined,
  end_date: filters.start_time_to as string | undefined,
});

const DEFAULT_SORT: DefaultSort = ["start_time", "desc"];

const fetchGroups = (query: TableQuery) =>
  voiceApi.getCallDetailRecordsV2(
    queryText({
      ...tablePaging(query, DEFAULT_SORT),
      ...filterParams(query),
    }),
  );

const fetchGroupList = (list: ListQuery) => voiceApi.getCallDetailRecordsV2(queryText(listPaging(list, DEFAULT_SORT)));

const disposition = (value: string | null | undefined) => (
  <ToneBadge variant={dispositionTone(value)}>{value ? capitalised(value) : "Unknown"}</ToneBadge>
);

export function CallHistoryPage() {
  const { narrow, canPlay, player, listPage, setListPage, open, setOpen, sort, setSort, filters, reportTableFilters } =
    useCallListState<CallDetailGroup>();
  const [refresh, setRefresh] = useState(0);
  const exporting = useCallExport(voiceApi.exportCallDetailRecordsV2, "Unknown error");
  const bump = useCallback(() => setRefresh((count) => count + 1), []);

  const exportCsv = () => {
    const params = filterParams(filters);
    void exporting.run(
      { sort_by: sort.by, sort_order: sort.order, ...params },
      { queue: params.queue_name, disposition: params.disposition, agent: params.agent_id, from: params.start_date, to: params.end_date },
    );
  };

  const recordings = (group: CallDetailGroup) => (
    <RecordingsCell
      player={player}
      canPlay={canPlay}
      callKey={group.call_recordings?.[0]}
      callbackId={group.callback_recordings?.length ? group.callback_ids?.[0] : undefined}
    />
  );

  const columns: TableColumn<CallDetailGroup>[] = [
    startTimeColumn("16%", (g) => g.group_start_time),
    callerColumn("caller", "15%", (g) => [g.caller_name, g.caller_number]),
    { key: "agent_id", header: "Agent", width: "13%", sortable: true, filterable: true, render: (g) => g.last_agent || "N/A" },
    queueColumn("10%", (g) => g.last_queue_name),
    callbackColumn("8%", (g) => g.is_callback),
    { key: "recordings", header: "Recordings", width: "10%", render: recordings },
    dispositionColumn("10%", (g) => disposition(g.disposition)),
    { key: "duration", header: "Duration", width: "8%", sortable: true, render: (g) => groupedDuration(g.total_duration_seconds) },
    { key: "wait_seconds", header: "Wait Time", width: "8%", sortable: true, render: (g) => groupedDuration(g.wait_seconds) },
    {
      key: "answered_time",
      header: "Answered Time",
      width: "16%",
      sortable: true,
      render: (g) => (g.answered_time ? localDateTime(g.answered_time) : "—"),
    },
  ];

  const actions = (compact: boolean) => (
    <div className="flex gap-2">
      <Button size="sm" variant="outline" onClick={bump}>
        <RefreshCw aria-hidden /> Refresh
      </Button>
      <Button size="sm" onClick={exportCsv} disabled={exporting.running}>
        <Download aria-hidden /> {compact ? "Export" : "Export CSV"}
      </Button>
    </div>
  );

  return (
    <ResponsiveScreen
      narrow={narrow}
      title="Call History"
      action={actions(true)}
      list={
        <GenericListView
          refreshTrigger={refresh}
          fetchItems={fetchGroupList}
          keyField="call_group_id"
          currentPage={listPage}
          onPageChange={setListPage}
          selectedItemId={open?.call_group_id}
          onItemSelect={setOpen}
          title="Calls"
          renderItem={(g) => (
            <CallListEntry
              caller={g.caller_name}
              number={g.caller_number}
              callback={Boolean(g.is_callback)}
              disposition={disposition(g.disposition)}
              agent={g.last_agent}
              queue={g.last_queue_name}
              start={g.group_start_time}
              duration={groupedDuration(g.total_duration_seconds)}
              wait={groupedDuration(g.wait_seconds)}
            />
          )}
        />
      }
      table={
        <GenericTableView
          title="Call History"
          columns={columns}
          fetchItems={fetchGroups}
          keyField="call_group_id"
          defaultSortKey="start_time"
          defaultSortOrder="desc"
          refreshTrigger={refresh}
          selectedItemId={open?.call_group_id}
          onItemSelect={setOpen}
          onFilterChange={reportTableFilters}
          onSortChange={(by, order) => {
            setSort({ by, order });
            bump();
          }}
          headerActionsPosition="right"
          headerActions={actions(false)}
        />
      }
    >
      <CallGroupSheet group={open} canPlay={canPlay} player={player} onClose={() => setOpen(null)} />
      <RecordingPlayerPanel player={player} />
    </ResponsiveScreen>
  );
}
