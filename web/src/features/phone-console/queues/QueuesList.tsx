import { useCallback, useState, type ReactNode } from "react";
import { toast } from "sonner";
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
import { queryText } from "../shared/queryText";
import { softPage } from "../shared/softPage";
import { useConsoleNarrow } from "../shared/useConsoleNarrow";
import { useDebouncedValue } from "@/lib/useDebouncedValue";
import { strategyBadgeText } from "./queueLabels";

const PAGING_KEYS = new Set(["page", "page_size", "sort_by", "sort_order", "search"]);
const STRATEGY_FILTER = [
  { value: "ring-all", label: "Ring All" },
  { value: "round-robin", label: "Round Robin" },
  { value: "least-recent", label: "Least Recent" },
];
const RECORDING_FILTER = [
  { value: "true", label: "Enabled" },
  { value: "false", label: "Disabled" },
];

const fetchQueues = (entries: [string, string | number | undefined][]) =>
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
  const [refresh, setRefresh] = useState(0);
  const [listPage, setListPage] = useState(1);
  const [search, setSearch] = useState("");
  const [strategy, setStrategy] = useState("");
  const [recording, setRecording] = useState("");
  const settledSearch = useDebouncedValue(search, 300);
  const [deleting, setDeleting] = useState<LegacyQueueRecord | null>(null);
  const [running, setRunning] = useState(false);

  const fetchTable = useCallback((query: TableQuery) => {
    const filters = Object.entries(query).filter(([key]) => !PAGING_KEYS.has(key)) as [string, string][];
    return fetchQueues([
      ["page", query.page],
      ["page_size", query.page_size],
      ["sort_by", query.sort_by ?? "name"],
      ["sort_order", query.sort_order],
      ["search", query.search as string | undefined],
      ...filters,
    ]);
  }, []);
  const fetchList = useCallback(
    ({ page, pageSize }: ListQuery) =>
      fetchQueues([
        ["page", page],
        ["page_size", pageSize],
        ["sort_by", "name"],
        ["sort_order", "asc"],
        ["search", settledSearch],
        ["strategy", strategy],
        ["call_recording", recording],
      ]),
    [settledSearch, strategy, recording],
  );

  const remove = async () => {
    if (!deleting) return;
    setRunning(true);
    try {
      await voiceApi.deleteQueue(deleting.id);
      toast.success(`Queue "${deleting.name}" deleted successfully`);
      setDeleting(null);
      setRefresh((count) => count + 1);
    } catch {
      toast.error("Failed to delete queue. Please try again.");
    } finally {
      setRunning(false);
    }
  };

  const deleteButton = (queue: LegacyQueueRecord) => (
    <Button
      size="icon"
      variant="ghost"
      aria-label={`Delete ${queue.name}`}
      onClick={(event) => {
        event.stopPropagation();
        setDeleting(queue);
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
        open={deleting !== null}
        title="Delete Queue"
        text={`Are you sure you want to delete the queue "${deleting?.name}"? This action cannot be undone.`}
        onCancel={() => setDeleting(null)}
        onConfirm={() => void remove()}
        running={running}
      />
    </div>
  );
}
