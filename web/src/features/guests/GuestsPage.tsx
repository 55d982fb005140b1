import { useCallback, useEffect, useRef, useState } from "react";
import { FileSearch, Pencil, Trash2 } from "lucide-react";
import { toast } from "sonner";
import { buildPeopleQuery } from "@/features/members";
import { GenericListView, type ListQuery } from "@/components/data/GenericListView";
import { GenericTableView } from "@/components/data/GenericTableView";
import type { Filters, PageAnswer, TableColumn, TableQuery } from "@/components/data/tableTypes";
import { useAvailableWidth } from "@/components/layout/AvailableWidthProvider";
import { Button } from "@/components/ui/button";
import { Input } from "@/components/ui/input";
import { useDebouncedValue } from "@/lib/useDebouncedValue";
import { DeleteGuestDialog } from "./DeleteGuestDialog";
import { EditGuestDialog } from "./EditGuestDialog";
import { guestApi } from "./guestApi";
import { GuestReportDialog } from "./GuestReportDialog";
import type { Guest } from "./types";

const DEFAULTS = { page: 1, page_size: 20, sort_by: "join_date", sort_order: "desc" };
const EMPTY: PageAnswer<Guest> = { items: [], total: 0, total_pages: 0 };
type Open = { kind: "report" | "edit" | "delete"; guest: Guest } | null;
const localDate = (value: string) => (value ? new Date(value).toLocaleDateString() : "");

export function GuestsPage() {
  const listView = useAvailableWidth().availableWidth < 650;
  const [open, setOpen] = useState<Open>(null);
  const [refresh, setRefresh] = useState(0);
  const [search, setSearch] = useState("");
  const settledSearch = useDebouncedValue(search, 300);
  const [listPage, setListPage] = useState(1);
  const lastFilters = useRef<Filters>({});
  const reload = () => setRefresh((count) => count + 1);

  useEffect(() => setListPage(1), [settledSearch]);

  const load = useCallback(
    async (request: TableQuery | ListQuery, asList: boolean) => {
      try {
        const paging = "pageSize" in request ? { page: request.page, page_size: request.pageSize } : request;
        return await guestApi.list(
          buildPeopleQuery(paging, { listView: asList, search: settledSearch, lastFilters: lastFilters.current, defaults: DEFAULTS }),
        );
      } catch (error) {
        console.error("Error fetching guests:", error);
        toast.error("Failed to load guests");
        return EMPTY;
      }
    },
    [settledSearch],
  );
  const fetchTable = useCallback((query: TableQuery) => load(query, false), [load]);
  const fetchList = useCallback((query: ListQuery) => load(query, true), [load]);

  const buttons = (guest: Guest) => (
    <span className="inline-flex">
      <Button size="icon" variant="ghost" title="Generate guest analysis report" onClick={() => setOpen({ kind: "report", guest })}>
        <FileSearch />
      </Button>
      <Button size="icon" variant="ghost" title="Edit guest" onClick={() => setOpen({ kind: "edit", guest })}>
        <Pencil />
      </Button>
      <Button size="icon" variant="ghost" title="Delete guest" onClick={() => setOpen({ kind: "delete", guest })}>
        <Trash2 />
      </Button>
    </span>
  );
  const columns: TableColumn<Guest>[] = [
    { key: "name", header: "Name", sortable: true, filterable: true, filterPlaceholder: "Search name" },
    { key: "email", header: "Email", filterable: true, filterPlaceholder: "Search email" },
    {
      key: "join_date",
      header: "Joined",
      sortable: true,
      filterable: true,
      filterType: "dateRange",
      render: (guest) => localDate(guest.join_date),
    },
    { key: "actions", header: "Actions", align: "right", width: "120px", render: buttons },
  ];
  const close = () => setOpen(null);

  return (
    <div className="flex h-full flex-col gap-2 p-4">
      {listView ? (
        <>
          <Input placeholder="Search guests..." value={search} onChange={(event) => setSearch(event.target.value)} />
          <GenericListView
            key={refresh}
            title="Guests"
            fetchItems={fetchList}
            keyField="uuid"
            currentPage={listPage}
            onPageChange={setListPage}
            renderItem={(guest) => (
              <div className="flex items-center gap-2 text-sm">
                <div className="min-w-0 flex-1">
                  <div className="font-medium">{guest.name}</div>
                  <div className="truncate text-muted-foreground">{guest.email}</div>
                  <div className="text-xs text-muted-foreground">{`Joined ${localDate(guest.join_date)}`}</div>
                </div>
                {buttons(guest)}
              </div>
            )}
          />
        </>
      ) : (
        <GenericTableView
          title="Guests"
          columns={columns}
          fetchItems={fetchTable}
          keyField="uuid"
          defaultSortKey="join_date"
          defaultSortOrder="desc"
          onFilterChange={(filters) => (lastFilters.current = filters)}
          refreshTrigger={refresh}
          className="min-h-0 flex-1"
        />
      )}
      {open?.kind === "report" && <GuestReportDialog guest={open.guest} onClose={close} />}
      {open?.kind === "edit" && <EditGuestDialog guest={open.guest} onClose={close} onSaved={reload} />}
      {open?.kind === "delete" && <DeleteGuestDialog guest={open.guest} onClose={close} onDeleted={reload} />}
    </div>
  );
}
