import { Download } from "lucide-react";
import { GenericListView, type ListQuery } from "@/components/data/GenericListView";
import { GenericTableView } from "@/components/data/GenericTableView";
import type { Filters, TableColumn, TableQuery } from "@/components/data/tableTypes";
import { Button } from "@/components/ui/button";
import { voiceApi } from "../voiceApi";
import type { CallDetailRecord } from "./historyTypes";
import { RecordingPlayerPanel } from "../player/RecordingPlayerPanel";
import { firstFilled, queryText } from "../shared/queryText";
import { type DefaultSort, listPaging, tablePaging } from "../shared/paging";
import { ResponsiveScreen } from "../shared/ResponsiveScreen";
import { ToneBadge } from "../shared/ToneBadge";
import { callbackColumn, callerColumn, dispositionColumn, queueColumn, startTimeColumn } from "./callColumns";
import { dispositionTone, recordDuration } from "./callFormats";
import { CallListEntry } from "./CallListEntry";
import { CallRecordSheet } from "./CallRecordSheet";
import { RecordingsCell } from "./RecordingsCell";
import { useCallExport } from "./useCallExport";
import { useCallListState } from "./useCallListState";

const filterParams = (filters: Filters | TableQuery) => ({
  search: firstFilled(filters.caller_display_name, filters.agent_name),
  queue_name: filters.queue_name as string | undefined,
  disposition: filters.disposition as string | undefined,
  start_date: filters.start_time_from as string | undefined,
  end_date: filters.start_time_to as string | undefined,
});

const DEFAULT_SORT: DefaultSort = ["start_time", "desc"];

const fetchRecords = (query: TableQuery) =>
  voiceApi.getCallDetailRecords(
    queryText({
      ...tablePaging(query, DEFAULT_SORT),
      ...filterParams(query),
    }),
  );

const fetchRecordList = (list: ListQuery) => voiceApi.getCallDetailRecords(queryText(listPaging(list, DEFAULT_SORT)));

const disposition = (value: string | null | undefined) => <ToneBadge variant={dispositionTone(value)}>{value || "Unknown"}</ToneBadge>;

export function CallDetailRecordsPage() {
  const { narrow, canPlay, player, listPage, setListPage, open, setOpen, sort, setSort, filters, reportTableFilters } =
    useCallListState<CallDetailRecord>();
  const exporting = useCallExport(voiceApi.exportCallDetailRecords);

  const exportCsv = () => {
    const params = filterParams(filters);
    void exporting.run(
      { sort_by: sort.by, sort_order: sort.order, ...params },
      { search: params.search, queue: params.queue_name, disposition: params.disposition, from: params.start_date, to: params.end_date },
    );
  };

  const recordings = (record: CallDetailRecord) => (
    <RecordingsCell
      player={player}
      canPlay={canPlay}
      callKey={record.call_recording_path || record.recording_url ? record.call_uuid : undefined}
      callbackId={record.callback_recording_path ? record.callback_id : undefined}
    />
  );

  const columns: TableColumn<CallDetailRecord>[] = [
    startTimeColumn("18%", (r) => r.start_time),
    callerColumn("caller_display_name", "15%", (r) => [r.caller_display_name, r.caller_number]),
    { key: "agent_name", header: "Agent", width: "13%", sortable: true, filterable: true, render: (r) => r.cc_agent || "N/A" },
    queueColumn("12%", (r) => r.queue_name),
    callbackColumn("10%", (r) => r.is_callback),
    { key: "recordings", header: "Recordings", width: "12%", render: recordings },
    dispositionColumn("12%", (r) => disposition(r.disposition)),
    { key: "duration_seconds", header: "Duration", width: "9%", sortable: true, render: (r) => recordDuration(r.duration_seconds) },
    { key: "wait_seconds", header: "Wait Time", width: "9%", sortable: true, render: (r) => recordDuration(r.wait_seconds) },
  ];

  const exportButton = (label: string) => (
    <Button size="sm" onClick={exportCsv} disabled={exporting.running}>
      <Download aria-hidden /> {label}
    </Button>
  );

  return (
    <ResponsiveScreen
      narrow={narrow}
      title="Call History"
      action={exportButton("Export")}
      list={
        <GenericListView
          fetchItems={fetchRecordList}
          keyField="id"
          currentPage={listPage}
          onPageChange={setListPage}
          selectedItemId={open?.id}
          onItemSelect={setOpen}
          title="Calls"
          renderItem={(r) => (
            <CallListEntry
              caller={r.caller_display_name}
              number={r.caller_number}
              callback={r.is_callback === true}
              disposition={disposition(r.disposition)}
              agent={r.cc_agent}
              queue={r.queue_name}
              start={r.start_time}
              duration={recordDuration(r.duration_seconds)}
              wait={recordDuration(r.wait_seconds)}
            />
          )}
        />
      }
      table={
        <GenericTableView
          title="Call History"
          columns={columns}
          fetchItems={fetchRecords}
          keyField="id"
          defaultSortKey="start_time"
          defaultSortOrder="desc"
          selectedItemId={open?.id}
          onItemSelect={setOpen}
          onFilterChange={reportTableFilters}
          onSortChange={(by, order) => setSort({ by, order })}
          headerActionsPosition="right"
          headerActions={exportButton("Export CSV")}
        />
      }
    >
      <CallRecordSheet record={open} onClose={() => setOpen(null)} />
      <RecordingPlayerPanel player={player} />
    </ResponsiveScreen>
  );
}
