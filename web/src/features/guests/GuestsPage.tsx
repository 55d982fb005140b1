import { useState } from "react";
import { FileSearch, Pencil, Trash2 } from "lucide-react";
import { buildPeopleQuery } from "@/features/members";
import { GenericListView } from "@/components/data/GenericListView";
import { GenericTableView } from "@/components/data/GenericTableView";
import { useTableOrListFetch, type FetchView, type PageRequest } from "@/components/data/useTableOrListFetch";
import type { TableColumn } from "@/components/data/tableTypes";
import { useAvailableWidth } from "@/components/layout/AvailableWidthProvider";
import { Button } from "@/components/ui/button";
import { Input } from "@/components/ui/input";
import { DeleteGuestDialog } from "./DeleteGuestDialog";
import { EditGuestDialog } from "./EditGuestDialog";
import { guestApi } from "./guestApi";
import { GuestReportDialog } from "./GuestReportDialog";
import type { Guest } from "./types";

const DEFAULTS = { page: 1, page_size: 20, sort_by: "join_date", sort_order: "desc" };
type Open = { kind: "report" | "edit" | "delete"; guest: Guest } | null;
const localDate = (value: string) => (value ? new Date(value).toLocaleDateString() : "");

const fetchGuests = (request: PageRequest, view: FetchView) => guestApi.list(buildPeopleQuery(request, { ...view, defaults: DEFAULTS }));

export function GuestsPage() {
  const listView = useAvailableWidth().availableWidth < 650;
  const [open, setOpen] = useState<Open>(null);
  const [refresh, setRefresh] = useState(0);
  const reload = () => setRefresh((count) => count + 1);

  const { listQuery, search, setSearch, listPage, setListPage, fetchTable, fetchList, onFilterChange } = useTableOrListFetch(fetchGuests, {
    log: "Error fetching guests:",
    toast: "Failed to load guests",
  });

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
            query={listQuery}
            refreshTrigger={refresh}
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
          onFilterChange={onFilterChange}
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
