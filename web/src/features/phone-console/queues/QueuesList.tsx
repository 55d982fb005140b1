import { useCallback, useState, type ReactNode } from "react";
import { Trash2 } from "lucide-react";
import { GenericListView, type ListQuery } from "@/components/data/GenericListView";
import { GenericTableView } from "@/components/data/GenericTableView";
import type { TableColumn, TableQuery } from "@/components/data/tableTypes";
import { Button } from "@/components/ui/button";
import { Badge } from "@/components/ui/badge";
import { voiceApi, type LegacyQueueRecord } from "@/features/voice";
import { ConfirmDialog } from "../shared/ConfirmDialog";
import { DateOverTime, localDate } from "../shared/dates";
import { FilterSelect } from "../shared/FilterSelect";
import { NarrowRow } from "../shared/NarrowRow";
import { NarrowToolbar } from "../shared/NarrowToolbar";
import { pagedEntries, queryText } from "../shared/queryText";
import { softPage } from "../shared/softPage";
import { useConsoleDeletion } from "../shared/useConsoleDeletion";
import { useConsoleList } from "../shared/useConsoleList";
import { useConsoleNarrow } from "../shared/useConsoleNarrow";
import { strategyBadgeText } from "./queueLabels";

const STRATEGY_FILTER = [
  { value: "ring-all", label: "Ring All" },
  { value: "round-robin", label: "Round Robin" },
  { value: "least-recent", label: "Least Recent" },
];
const RECORDING_FILTER = [
  { value: "true", label: "Enabled" },
  { value: "false", label: "Disabled" },
];

const fetchQueues = (entries: Parameters<typeof queryText>[0]) =>
  softPage(() => voiceApi.getQueues(queryText(entries)), "Failed to fetch queues:");

const recordingBadge = (on: boolean | undefined) => (
  <Badge className={on ? "border-transparent bg-green-100 text-green-800" : "border-transparent bg-red-100 text-red-800"}>
    {on ? "Enabled" : "Disabled"}
  </Badge>
);

export function QueuesList({
  onQueueClick,
  headerActions,
}: {
  onQueueClick: (queue: LegacyQueueRecord) => void;
  headerActions: ReactNode;
}) {
  const narrow = useConsoleNarrow();
  const { refresh, reload, listPage, setListPage, search, setSearch, settledSearch } = useConsoleList();
  const [strategy, setStrategy] = useState("");
  const [recording, setRecording] = useState("");
  const deletion = useConsoleDeletion({
    remove: (queue: LegacyQueueRecord) => voiceApi.deleteQueue(queue.id),
    doneText: (queue) => `Queue "${queue.name}" deleted successfully`,
    failedText: () => "Failed to delete queue. Please try again.",
    onDeleted: reload,
  });

  const fetchTable = useCallback(
    (query: TableQuery) =>
      fetchQueues(
        pagedEntries(
          { page: query.page, pageSize: query.page_size, sortBy: query.sort_by ?? "name", sortOrder: query.sort_order },
          query.search as string | undefined,
          query,
        ),
      ),
    [],
  );
  const fetchList = useCallback(
    ({ page, pageSize }: ListQuery) =>
      fetchQueues([
        ...pagedEntries({ page, pageSize, sortBy: "name", sortOrder: "asc" }, settledSearch),
        ["strategy", strategy],
        ["call_recording", recording],
      ]),
    [settledSearch, strategy, recording],
  );

  const deleteButton = (queue: LegacyQueueRecord) => (
    <Button
      size="icon"
      variant="ghost"
      aria-label={`Delete ${queue.name}`}
      onClick={(event) => {
        event.stopPropagation();
        deletion.ask(queue);
      }}
    >
      <Trash2 aria-hidden />
    </Button>
  );
  const columns: TableColumn<LegacyQueueRecord>[] = [
    { key: "name", header: "Queue Name", sortable: true, filterable: true },
    {
      key: "strategy",
      header: "Strategy",
      sortable: true,
      filterable: true,
      filterType: "select",
      filterOptions: STRATEGY_FILTER,
      render: (queue) => <Badge>{strategyBadgeText(queue.strategy)}</Badge>,
    },
    { key: "alert_time", header: "Alert Time", sortable: true, align: "right", render: (queue) => `${queue.alert_time ?? ""}s` },
    {
      key: "retry_interval",
      header: "Retry Interval",
      sortable: true,
      align: "right",
      render: (queue) => `${queue.retry_interval ?? ""}s`,
    },
    {
      key: "call_recording",
      header: "Recording",
      sortable: true,
      filterable: true,
      filterType: "select",
      filterOptions: RECORDING_FILTER,
      render: (queue) => recordingBadge(queue.call_recording),
    },
    { key: "updated_at", header: "Last Updated", sortable: true, render: (queue) => <DateOverTime value={queue.updated_at as string} /> },
    { key: "actions", header: "Actions", render: deleteButton },
  ];

  return (
    <div className="flex h-full min-h-0 flex-col gap-2">
      {narrow ? (
        <>
          <NarrowToolbar placeholder="Search queues..." search={search} onSearch={setSearch} actions={headerActions}>
            <FilterSelect label="All Strategies" value={strategy} options={STRATEGY_FILTER} onChange={setStrategy} />
            <FilterSelect label="All Recording" value={recording} options={RECORDING_FILTER} onChange={setRecording} />
          </NarrowToolbar>
          <GenericListView
            fetchItems={fetchList}
            query={{ settledSearch, strategy, recording }}
            refreshTrigger={refresh}
            keyField="id"
            currentPage={listPage}
            onPageChange={setListPage}
            onItemSelect={onQueueClick}
            title="Queues"
            renderItem={(queue) => (
              <NarrowRow action={deleteButton(queue)}>
                <p className="flex items-center gap-2 font-medium">
                  {queue.name} <Badge>{strategyBadgeText(queue.strategy)}</Badge>
                </p>
                <p className="text-muted-foreground">
                  Alert: {queue.alert_time}s • Retry: {queue.retry_interval}s • Recording:{" "}
                  <Badge>{queue.call_recording ? "On" : "Off"}</Badge>
                </p>
                <p className="text-muted-foreground">{localDate(queue.updated_at as string)}</p>
              </NarrowRow>
            )}
          />
        </>
      ) : (
        <GenericTableView
          title="Queues"
          columns={columns}
          fetchItems={fetchTable}
          keyField="id"
          defaultSortKey="name"
          defaultSortOrder="asc"
          refreshTrigger={refresh}
          onItemSelect={onQueueClick}
          headerActionsPosition="right"
          headerActions={headerActions}
        />
      )}
      <ConfirmDialog
        {...deletion.dialog}
        title="Delete Queue"
        text={`Are you sure you want to delete the queue "${deletion.deleting?.name}"? This action cannot be undone.`}
      />
    </div>
  );
}
