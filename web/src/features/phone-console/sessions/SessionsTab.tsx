import { useCallback, useState } from "react";
import { useNavigate } from "@tanstack/react-router";
import { MessageSquare, Phone, PhoneIncoming, PhoneOutgoing, Users, type LucideIcon } from "lucide-react";
import { GenericListView, type ListQuery } from "@/components/data/GenericListView";
import { GenericTableView } from "@/components/data/GenericTableView";
import type { TableColumn, TableQuery } from "@/components/data/tableTypes";
import { Badge } from "@/components/ui/misc";
import { useAvailableWidth } from "@/components/layout/AvailableWidthProvider";
import { useSidebar } from "@/components/layout/sidebar/SidebarProvider";
import { voiceApi, type CallSessionSummary } from "@/features/voice";
import { DateOverTime, localDate, localTime } from "../shared/dates";
import { FilterSelect } from "../shared/FilterSelect";
import { NarrowToolbar } from "../shared/NarrowToolbar";
import { queryText } from "../shared/queryText";
import { useDebounced } from "../shared/useDebounced";
import { SESSION_STATUSES, SESSION_TYPES, sessionLength, sessionQueryEntries, sessionsNarrow } from "./sessionRules";

type SessionRow = CallSessionSummary;

const TYPE_ICONS: Record<string, LucideIcon> = {
  virtual_call: Phone,
  direct_call: PhoneIncoming,
  callback: PhoneOutgoing,
  conference: Users,
};
const TypeIcon = ({ type }: { type?: string }) => {
  const Icon = TYPE_ICONS[type ?? ""] ?? MessageSquare;
  return <Icon className="size-4" aria-label={type} />;
};
const STATUS_LOOKS: Record<string, string> = {
  completed: "border-transparent bg-primary text-primary-foreground",
  failed: "border-transparent bg-destructive text-white",
};
const StatusBadge = ({ status }: { status?: string }) => (
  <Badge className={STATUS_LOOKS[status ?? ""] ?? "border-transparent bg-secondary text-secondary-foreground"}>
    {status ? status[0].toUpperCase() + status.slice(1) : ""}
  </Badge>
);
const typeText = (type?: string) => (type ?? "").replace("_", " ");

async function fetchSessions(entries: [string, string | number | undefined][], pageSize: number) {
  try {
    const answer = await voiceApi.getSessions(queryText(entries));
    return { items: answer.sessions, total: answer.total_count, total_pages: Math.ceil(answer.total_count / pageSize) };
  } catch (error) {
    console.error("Failed to fetch sessions:", error);
    return { items: [] as SessionRow[], total: 0, total_pages: 0 };
  }
}

export function SessionsTab() {
  const { windowWidth } = useAvailableWidth();
  const { open, isMobile } = useSidebar();
  const narrow = sessionsNarrow(windowWidth, open, isMobile);
  const navigate = useNavigate();
  const [listPage, setListPage] = useState(1);
  const [search, setSearch] = useState("");
  const [type, setType] = useState("");
  const [status, setStatus] = useState("");
  const settledSearch = useDebounced(search);
  const openSession = (session: SessionRow) =>
    void navigate({ to: "/dashboard/admin/session-details/$sessionId", params: { sessionId: session.session_id } });

  const fetchTable = useCallback(
    (query: TableQuery) =>
      fetchSessions(sessionQueryEntries(query.page, query.page_size, query.search as string | undefined, query), query.page_size),
    [],
  );
  const fetchList = useCallback(
    ({ page, pageSize }: ListQuery) =>
      fetchSessions(sessionQueryEntries(page, pageSize, settledSearch, { session_type: type, status }), pageSize),
    [settledSearch, type, status],
  );

  const columns: TableColumn<SessionRow>[] = [
    { key: "icon", header: "", width: "50px", render: (s) => <TypeIcon type={s.session_type} /> },
    {
      key: "customer_number",
      header: "Customer",
      sortable: true,
      filterable: true,
      render: (s) => (
        <div className="leading-tight">
          <div>{s.customer_number || "Unknown"}</div>
          {s.customer_name && <div className="text-xs text-muted-foreground">{s.customer_name}</div>}
        </div>
      ),
    },
    {
      key: "session_type",
      header: "Type",
      sortable: true,
      filterable: true,
      filterType: "select",
      filterOptions: SESSION_TYPES,
      render: (s) => <span className="capitalize">{typeText(s.session_type)}</span>,
    },
    { key: "created_at", header: "Started", sortable: true, render: (s) => <DateOverTime value={s.created_at} /> },
    {
      key: "status",
      header: "Status",
      sortable: true,
      filterable: true,
      filterType: "select",
      filterOptions: SESSION_STATUSES,
      render: (s) => <StatusBadge status={s.status} />,
    },
    {
      key: "calls_count",
      header: "Calls",
      align: "center",
      render: (s) => (
        <span className="inline-flex items-center gap-1">
          <Phone className="size-3" aria-hidden /> {s.calls_count ?? 0}
        </span>
      ),
    },
    { key: "queue", header: "Queue", sortable: true, filterable: true, render: (s) => s.queue || "-" },
    {
      key: "duration",
      header: "Duration",
      align: "right",
      render: (s) => <span className="font-mono">{sessionLength(s.created_at, s.updated_at)}</span>,
    },
  ];

  if (!narrow) {
    return (
      <GenericTableView
        title="Call Sessions"
        columns={columns}
        fetchItems={fetchTable}
        keyField="session_id"
        defaultSortKey="created_at"
        defaultSortOrder="desc"
        onItemSelect={openSession}
      />
    );
  }
  return (
    <div className="flex h-full min-h-0 flex-col gap-2">
      <NarrowToolbar placeholder="Search sessions..." search={search} onSearch={setSearch}>
        <FilterSelect label="All Types" value={type} options={SESSION_TYPES} onChange={setType} />
        <FilterSelect label="All Status" value={status} options={SESSION_STATUSES} onChange={setStatus} />
      </NarrowToolbar>
      <GenericListView
        fetchItems={fetchList}
        query={{ settledSearch, type, status }}
        keyField="session_id"
        currentPage={listPage}
        onPageChange={setListPage}
        onItemSelect={openSession}
        title="Call Sessions"
        renderItem={(s) => (
          <div className="flex items-start gap-2 border-b p-3 text-sm">
            <TypeIcon type={s.session_type} />
            <div className="flex-1 space-y-0.5">
              <p className="font-medium">
                {s.customer_number || "Unknown Customer"} {s.customer_name && `(${s.customer_name})`}
              </p>
              <p className="text-muted-foreground">
                {localDate(s.created_at)} at {localTime(s.created_at)}
              </p>
              <p className="capitalize">{typeText(s.session_type)}</p>
              <p>
                {s.calls_count ?? 0} calls {s.queue && `· ${s.queue}`}
              </p>
            </div>
            <div className="space-y-1 text-right">
              <StatusBadge status={s.status} />
              <p className="font-mono">{sessionLength(s.created_at, s.updated_at)}</p>
            </div>
          </div>
        )}
      />
    </div>
  );
}
