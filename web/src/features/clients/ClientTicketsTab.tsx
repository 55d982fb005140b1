import { useCallback, useState } from "react";
import { ExternalLink } from "lucide-react";
import { toast } from "sonner";
import { openExternalLink } from "@/lib/openExternalLink";
import { GenericListView, type ListQuery } from "@/components/data/GenericListView";
import { GenericTableView } from "@/components/data/GenericTableView";
import type { PageAnswer, TableColumn, TableQuery } from "@/components/data/tableTypes";
import { Button } from "@/components/ui/button";
import { Input } from "@/components/ui/input";
import { Badge } from "@/components/ui/badge";
import { Spinner } from "@/components/ui/spinner";
import { useDebouncedValue } from "@/lib/useDebouncedValue";
import { cn } from "@/lib/utils";
import { clientApi } from "./clientApi";
import { clientTicketsQuery, priorityColour, type TicketFilter } from "./ticketLooks";
import type { ClientTicket, TicketCounts } from "./types";

const EMPTY: PageAnswer<ClientTicket> = { items: [], total: 0, total_pages: 0 };
const FILTERS: [TicketFilter, string, keyof TicketCounts][] = [
  ["all", "All", "total"],
  ["open", "Open", "open"],
  ["closed", "Closed", "closed"],
];
const updated = (value: string | null | undefined) => {
  if (!value) return "";
  const date = new Date(value);
  return Number.isNaN(date.getTime()) ? "" : date.toLocaleDateString("en-US", { month: "2-digit", day: "2-digit", year: "numeric" });
};

function OpenInPsa({ ticket }: { ticket: ClientTicket }) {
  if (!ticket.link) return null;
  const link = ticket.link;
  return (
    <Button size="icon" variant="ghost" title="Open in ConnectWise" onClick={() => void openExternalLink(link)}>
      <ExternalLink />
    </Button>
  );
}

export function ClientTicketsTab({ clientId, narrow }: { clientId: string; narrow: boolean }) {
  const [filter, setFilter] = useState<TicketFilter>("all");
  const [search, setSearch] = useState("");
  const settled = useDebouncedValue(search, 300);
  const [counts, setCounts] = useState<TicketCounts | null>(null);
  const [loading, setLoading] = useState(false);
  const [listPage, setListPage] = useState(1);

  const load = useCallback(
    async (request: TableQuery) => {
      setLoading(true);
      try {
        const answer = await clientApi.tickets(clientId, clientTicketsQuery(request, filter, settled));
        setCounts(answer.counts ?? null);
        return { items: answer.results ?? [], total: answer.count ?? 0, total_pages: Math.ceil((answer.count ?? 0) / request.page_size) };
      } catch (error) {
        console.error("Error fetching client tickets:", error);
        toast.error("Failed to load tickets");
        return EMPTY;
      } finally {
        setLoading(false);
      }
    },
    [clientId, filter, settled],
  );
  const fetchList = useCallback((query: ListQuery) => load({ page: query.page, page_size: query.pageSize, sort_order: "desc" }), [load]);

  const bar = (
    <div className="flex flex-wrap items-center gap-2">
      {FILTERS.map(([value, label, count]) => (
        <Button key={value} size="sm" variant={filter === value ? "default" : "outline"} onClick={() => setFilter(value)}>
          {label} ({loading || !counts ? <Spinner className="size-3 text-current" /> : counts[count]})
        </Button>
      ))}
      <Input className="h-8 w-48" placeholder="Search tickets..." value={search} onChange={(event) => setSearch(event.target.value)} />
    </div>
  );

  const columns: TableColumn<ClientTicket>[] = [
    { key: "id", header: "ID", sortable: true, width: "100px", render: (ticket) => `#${ticket.id}` },
    { key: "summary", header: "Summary", width: "50%" },
    {
      key: "status",
      header: "Status",
      sortable: true,
      width: "100px",
      render: (ticket) => <Badge className={cn(ticket.closed_flag && "text-muted-foreground")}>{ticket.status}</Badge>,
    },
    { key: "board_name", header: "Board", sortable: true, width: "90px", render: (ticket) => ticket.board_name || "N/A" },
    {
      key: "priority",
      header: "Priority",
      sortable: true,
      width: "110px",
      render: (ticket) => <Badge className={priorityColour(ticket.priority?.name)}>{ticket.priority?.name}</Badge>,
    },
    { key: "last_updated_utc", header: "Updated", sortable: true, width: "120px", render: (ticket) => updated(ticket.last_updated_utc) },
    { key: "link", header: "", width: "60px", render: (ticket) => <OpenInPsa ticket={ticket} /> },
  ];

  if (narrow) {
    return (
      <div className="grid gap-2">
        {bar}
        <GenericListView
          query={{ filter, settled }}
          title="Tickets"
          fetchItems={fetchList}
          keyField="id"
          currentPage={listPage}
          onPageChange={setListPage}
          itemsPerPage={20}
          renderItem={(ticket) => (
            <div className="grid gap-1 text-sm">
              <div className="font-medium">{ticket.summary}</div>
              <div className="flex flex-wrap items-center gap-1">
                <span>#{ticket.id}</span>
                {ticket.record_type && <Badge>{ticket.record_type}</Badge>}
                <Badge>{ticket.board_name || "N/A"}</Badge>
                <Badge className={priorityColour(ticket.priority?.name)}>{ticket.priority?.name}</Badge>
                <Badge>{ticket.status}</Badge>
              </div>
              <div className="flex items-center justify-between text-muted-foreground">
                {updated(ticket.last_updated_utc)}
                <OpenInPsa ticket={ticket} />
              </div>
            </div>
          )}
        />
      </div>
    );
  }
  return (
    <GenericTableView
      key={`${filter}|${settled}`}
      title="Tickets"
      columns={columns}
      fetchItems={load}
      keyField="id"
      defaultSortKey="last_updated_utc"
      defaultSortOrder="desc"
      headerActions={bar}
      className="min-h-[24rem]"
    />
  );
}
