import { useCallback, useEffect, useState, type ReactNode } from "react";
import { ArrowDown, ArrowLeft, ArrowUp, ArrowUpDown } from "lucide-react";
import { DateRangeFilter } from "@/components/data/DateRangeFilter";
import { useElementWidth } from "@/components/data/useElementWidth";
import { Button } from "@/components/ui/button";
import { Spinner } from "@/components/ui/spinner";
import { cn } from "@/lib/utils";
import type { TicketListOperation } from "../api/ticketApi";
import { boardPreferencesApi } from "@/features/integrations";
import { pageCount, type StatusOption, type TicketListItem } from "../api/ticketTypes";
import { PriorityBadge, StatusBadge, timeAgo } from "../ticketLooks";
import { InboxPager } from "./InboxPager";
import { compactSearch, listFilters, type InboxSearch } from "./inboxAddress";
import { TableFilterCell } from "./TableFilterCell";
import { hiddenColumns, nextTableSort } from "./tableSort";
import { isUnread } from "./TicketRow";
import type { InboxGo } from "./useInboxNavigation";
import { useTicketListPage } from "./useTicketListPage";

interface Column {
  id: string;
  header: string;
  share: number;
  sortKey?: string;
  cell: (ticket: TicketListItem) => ReactNode;
}

const COLUMNS: Column[] = [
  { id: "id", header: "ID", share: 11, sortKey: "id", cell: (t) => <span className="font-medium">#{t.id}</span> },
  {
    id: "summary",
    header: "Summary",
    share: 24,
    cell: (t) => <span className={cn("block truncate", isUnread(t) && "font-semibold")}>{t.summary}</span>,
  },
  { id: "status", header: "Status", share: 12, cell: (t) => <StatusBadge status={t.status} closed={t.closed_flag} /> },
  {
    id: "priority",
    header: "Priority",
    share: 10,
    sortKey: "priority",
    cell: (t) => <PriorityBadge name={t.priority?.name} className="max-w-[110px]" />,
  },
  {
    id: "contact",
    header: "Contact",
    share: 15,
    sortKey: "contact_name",
    cell: (t) => <span className="block truncate">{t.contact_name}</span>,
  },
  { id: "created", header: "Created", share: 14, sortKey: "entered_date_utc", cell: (t) => timeAgo(t.entered_date_utc) },
  { id: "updated", header: "Updated", share: 14, sortKey: "last_updated_utc", cell: (t) => timeAgo(t.last_updated_utc) },
];

interface Props {
  operation: TicketListOperation;
  search: InboxSearch;
  go: InboxGo;
  onBackToList: () => void;
  onOpenTicket: (ticket: TicketListItem) => void;
}

/** The inbox's table mode; every sort, filter and page lives in the address. */
export default function TableView({ operation, search, go, onBackToList, onOpenTicket }: Props) {
  const page = search.page ?? 1;
  const { data, loading, loadedOnce } = useTicketListPage(operation, page, listFilters(search, false), "Failed to fetch tickets:");
  const { ref, width } = useElementWidth<HTMLDivElement>();
  const hidden = hiddenColumns(width ?? 1200);
  const visible = COLUMNS.filter((column) => !hidden.has(column.id));
  const priorities = usePriorities();

  useEffect(() => {
    if (search.search !== undefined) go({ ...search, search: undefined }, { replace: true });
  }, [search, go]);

  const set = useCallback((changes: InboxSearch) => go(compactSearch({ ...search, ...changes, page: 1 }), { replace: true }), [search, go]);
  const filterText = (key: "id" | "summary" | "status" | "contact_name") => (text: string) => set({ [key]: text || undefined });
  const share = visible.reduce((sum, column) => sum + column.share, 0);

  return (
    <section ref={ref} aria-label="Tickets table" className="flex min-h-0 flex-1 flex-col">
      <div className="flex flex-wrap items-center gap-3 border-b p-3">
        <Button variant="outline" size="sm" onClick={onBackToList}>
          <ArrowLeft aria-hidden /> Back to list view
        </Button>
        <span className="text-sm text-muted-foreground">
          {data.counts.open} Open / {data.counts.closed} Closed
        </span>
        <select
          aria-label="Filter Status"
          className="ml-auto h-8 rounded-md border bg-background px-2 text-sm"
          value={search.closed_flag ?? "all"}
          onChange={(event) => set({ closed_flag: event.target.value === "all" ? undefined : (event.target.value as "true" | "false") })}
        >
          <option value="all">All Tickets</option>
          <option value="false">Open Only</option>
          <option value="true">Closed Only</option>
        </select>
      </div>
      <div className="relative min-h-0 overflow-auto" style={{ height: "calc(100vh - 265px)" }}>
        {loading && (
          <div className="absolute inset-0 z-20 flex items-center justify-center gap-2 bg-background/70 text-sm">
            <Spinner className="size-4" /> Loading tickets...
          </div>
        )}
        <table className="w-full table-fixed text-sm">
          <colgroup>
            {visible.map((column) => (
              <col key={column.id} style={{ width: `${(column.share * 100) / share}%` }} />
            ))}
          </colgroup>
          <thead className="sticky top-0 z-10 bg-background">
            <tr className="border-b">
              {visible.map((column) => (
                <th key={column.id} className="px-2 py-2 text-left font-medium">
                  {column.sortKey ? (
                    <SortHeader column={column} search={search} onSort={(key) => set(nextTableSort(search, key))} />
                  ) : (
                    column.header
                  )}
                </th>
              ))}
            </tr>
            <tr className="border-b">
              {visible.map((column) => (
                <th key={column.id} className="px-2 py-1 font-normal">
                  <FilterCell
                    column={column.id}
                    search={search}
                    ready={loadedOnce}
                    priorities={priorities}
                    set={set}
                    filterText={filterText}
                  />
                </th>
              ))}
            </tr>
          </thead>
          <tbody>
            {data.results.map((ticket) => (
              <tr
                key={ticket.id}
                data-testid="ticket-table-row"
                onClick={() => onOpenTicket(ticket)}
                className={cn("cursor-pointer border-b hover:bg-accent/60", String(ticket.id) === search.ticketId && "bg-accent")}
              >
                {visible.map((column) => (
                  <td key={column.id} className="truncate px-2 py-2">
                    {column.cell(ticket)}
                  </td>
                ))}
              </tr>
            ))}
            {!loading && data.results.length === 0 && (
              <tr>
                <td colSpan={visible.length} className="p-6 text-center text-muted-foreground">
                  No tickets found.
                </td>
              </tr>
            )}
          </tbody>
        </table>
      </div>
      {data.results.length > 0 && (
        <InboxPager page={page} pages={pageCount(data.count)} loading={loading} onPage={(next) => go({ ...search, page: next })} />
      )}
    </section>
  );
}

function SortHeader({ column, search, onSort }: { column: Column; search: InboxSearch; onSort: (key: string) => void }) {
  const key = column.sortKey!;
  const Mark = search.sort_by !== key ? ArrowUpDown : search.sort_order === "asc" ? ArrowUp : ArrowDown;
  return (
    <button type="button" className="inline-flex items-center gap-1" onClick={() => onSort(key)}>
      {column.header}
      <Mark aria-hidden className={cn("size-3.5", search.sort_by !== key && "opacity-40")} />
    </button>
  );
}

interface FilterCellProps {
  column: string;
  search: InboxSearch;
  ready: boolean;
  priorities: StatusOption[];
  set: (changes: InboxSearch) => void;
  filterText: (key: "id" | "summary" | "status" | "contact_name") => (text: string) => void;
}

function FilterCell({ column, search, ready, priorities, set, filterText }: FilterCellProps) {
  switch (column) {
    case "id":
      return <TableFilterCell label="ID" value={search.id ?? ""} ready={ready} onApply={filterText("id")} />;
    case "summary":
      return <TableFilterCell label="Summary" value={search.summary ?? ""} ready={ready} onApply={filterText("summary")} />;
    case "status":
      return <TableFilterCell label="Status" value={search.status ?? ""} ready={ready} onApply={filterText("status")} />;
    case "contact":
      return <TableFilterCell label="Contact" value={search.contact_name ?? ""} ready={ready} onApply={filterText("contact_name")} />;
    case "priority":
      return (
        <select
          aria-label="Priority"
          className="h-8 w-full rounded-md border bg-background px-1 text-sm"
          value={search.priority ?? ""}
          onChange={(event) => set({ priority: event.target.value || undefined })}
        >
          <option value="">All</option>
          {priorities.map((priority) => (
            <option key={priority.id} value={priority.name}>
              {priority.name}
            </option>
          ))}
        </select>
      );
    case "created":
      return (
        <DateRangeFilter
          placeholder="Created"
          value={{ from: search.entered_date_from ?? "", to: search.entered_date_to ?? "" }}
          onChange={({ from, to }) => set({ entered_date_from: from || undefined, entered_date_to: to || undefined })}
        />
      );
    default:
      return (
        <DateRangeFilter
          placeholder="Updated"
          value={{ from: search.last_updated_from ?? "", to: search.last_updated_to ?? "" }}
          onChange={({ from, to }) => set({ last_updated_from: from || undefined, last_updated_to: to || undefined })}
        />
      );
  }
}

function usePriorities(): StatusOption[] {
  const [priorities, setPriorities] = useState<StatusOption[]>([]);
  useEffect(() => {
    boardPreferencesApi
      .getPriorities()
      .then(setPriorities)
      .catch((error: unknown) => console.error("Failed to fetch priorities:", error));
  }, []);
  return priorities;
}
