import { useCallback, useState } from "react";
import { RefreshCw } from "lucide-react";
import { GenericListView, type ListQuery } from "@/components/data/GenericListView";
import { GenericTableView } from "@/components/data/GenericTableView";
import type { PageAnswer, TableColumn, TableQuery } from "@/components/data/tableTypes";
import { useAvailableWidth } from "@/components/layout/AvailableWidthProvider";
import { Button } from "@/components/ui/button";
import { Badge } from "@/components/ui/badge";
import { MailLogDetailsDialog } from "./MailLogDetailsDialog";
import { cardTimeText, hiddenLogColumns, logTimestampText, processingTimeText, sizeText } from "./mailLogText";
import { statusBadgeClass, statusBadgeText, statusLabel } from "./mailStatusLook";
import { MAIL_STATUSES } from "./smtpChoices";
import { smtpService } from "./smtpService";
import type { MailLogEntry } from "./smtpTypes";

export interface MailLogViewProps {
  extraFilters?: Record<string, string | number>;
  title?: string;
  showUserColumn?: boolean;
  refreshKey?: unknown;
  onRefresh?: () => void;
}

const TABLE_WIDTH = 768;
const TABLE_FILTERS = ["status", "sender", "client_ip", "subject", "user_username", "timestamp_from", "timestamp_to"];

const userText = (entry: MailLogEntry) => (entry.status === "auth_failed" && !entry.user_username ? "—" : entry.user_username || "(none)");

function logColumns(showUserColumn: boolean, width: number): TableColumn<MailLogEntry>[] {
  const hidden = hiddenLogColumns(width);
  const columns: TableColumn<MailLogEntry>[] = [
    {
      key: "timestamp",
      header: "Timestamp",
      width: 140,
      sortable: true,
      filterable: true,
      filterType: "dateRange",
      filterPlaceholder: "Filter by date range",
      render: (entry) => logTimestampText(entry.timestamp),
    },
    {
      key: "status",
      header: "Status",
      width: 110,
      sortable: true,
      filterable: true,
      filterType: "select",
      filterOptions: MAIL_STATUSES,
      render: (entry) => <Badge className={statusBadgeClass(entry.status)}>{statusBadgeText(entry.status)}</Badge>,
    },
    {
      key: "sender",
      header: "Sender",
      width: 180,
      sortable: true,
      filterable: true,
      filterPlaceholder: "Search sender",
      render: (entry) => <span title={entry.sender}>{entry.sender}</span>,
    },
    {
      key: "recipients_display",
      header: "Recipients",
      width: 160,
      render: (entry) => <span title={entry.recipients_list.join(", ")}>{entry.recipients_display}</span>,
    },
    {
      key: "subject",
      header: "Subject",
      width: 180,
      filterable: true,
      filterPlaceholder: "Search subject",
      render: (entry) => entry.subject || "(no subject)",
    },
    ...(showUserColumn
      ? [{ key: "user_username", header: "Username", width: 120, filterable: true, filterPlaceholder: "Search user", render: userText }]
      : []),
    { key: "processing_time_ms", header: "Time", width: 80, render: (entry) => processingTimeText(entry.processing_time_ms) },
  ];
  return columns.filter((column) => !hidden.includes(column.key));
}

function MailLogCard({ entry, showUserColumn }: { entry: MailLogEntry; showUserColumn: boolean }) {
  const size = sizeText(entry.message_size);
  return (
    <div className="space-y-1 p-3 text-sm">
      <div className="flex items-center justify-between gap-2">
        <Badge className={statusBadgeClass(entry.status)}>{statusLabel(entry.status)}</Badge>
        <span className="text-xs text-muted-foreground">{new Date(entry.timestamp).toLocaleString()}</span>
      </div>
      <p className="truncate font-medium">{entry.sender}</p>
      <p className="truncate text-muted-foreground">→ {entry.recipients_display}</p>
      {entry.subject && <p className="truncate">Subject: {entry.subject}</p>}
      {showUserColumn && entry.user_username && <p>Username: {entry.user_username}</p>}
      <p className="text-xs text-muted-foreground">
        {cardTimeText(entry.processing_time_seconds ?? entry.processing_time_ms / 1000)}
        {size && ` · ${size}`}
      </p>
    </div>
  );
}

function pickTableFilters(query: TableQuery) {
  return Object.fromEntries(TABLE_FILTERS.filter((key) => typeof query[key] === "string").map((key) => [key, query[key] as string]));
}

/** The relay's mail log: a table on wide screens, cards on narrow ones, details on a click. */
export function MailLogView({ extraFilters, title = "SMTP Mail Logs", showUserColumn = true, refreshKey, onRefresh }: MailLogViewProps) {
  const { availableWidth } = useAvailableWidth();
  const [localRefresh, setLocalRefresh] = useState(0);
  const [listPage, setListPage] = useState(1);
  const [chosen, setChosen] = useState<MailLogEntry | null>(null);
  const filterKey = JSON.stringify(extraFilters ?? {});

  const fetchLogs = useCallback(
    async (query: TableQuery): Promise<PageAnswer<MailLogEntry>> => {
      const answer = await smtpService.getSMTPMailLogs({
        page: query.page,
        page_size: query.page_size,
        sort_by: query.sort_by ?? "timestamp",
        sort_order: query.sort_order ?? "desc",
        ...JSON.parse(filterKey),
        ...pickTableFilters(query),
      });
      return { items: answer.logs ?? [], total: answer.total ?? 0, total_pages: answer.total_pages ?? 0 };
    },
    [filterKey],
  );
  const fetchList = useCallback(
    ({ page, pageSize }: ListQuery) => fetchLogs({ page, page_size: pageSize, sort_by: "timestamp", sort_order: "desc" }),
    [fetchLogs],
  );

  const refresh = () => {
    setLocalRefresh((count) => count + 1);
    onRefresh?.();
  };
  const reloads = `${String(refreshKey)}:${localRefresh}`;
  const trigger = `${reloads}:${filterKey}`;

  return (
    <div className="space-y-3">
      <Button variant="outline" size="sm" onClick={refresh} aria-label="Refresh">
        <RefreshCw className="size-4" />
        {availableWidth >= 600 && "Refresh"}
      </Button>
      {availableWidth >= TABLE_WIDTH ? (
        <GenericTableView
          title={title}
          columns={logColumns(showUserColumn, availableWidth)}
          fetchItems={fetchLogs}
          keyField="id"
          defaultSortKey="timestamp"
          defaultSortOrder="desc"
          onItemSelect={setChosen}
          refreshTrigger={trigger}
        />
      ) : (
        <GenericListView
          query={filterKey}
          refreshTrigger={reloads}
          title={title}
          fetchItems={fetchList}
          renderItem={(entry) => <MailLogCard entry={entry} showUserColumn={showUserColumn} />}
          keyField="id"
          onItemSelect={setChosen}
          itemsPerPage={20}
          currentPage={listPage}
          onPageChange={setListPage}
          noItemsMessage="No mail logs found"
        />
      )}
      {chosen && <MailLogDetailsDialog entry={chosen} showUserColumn={showUserColumn} onClose={() => setChosen(null)} />}
    </div>
  );
}
