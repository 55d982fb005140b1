import { useCallback, useState } from "react";
import { format } from "date-fns";
import { Plus } from "lucide-react";
import { GenericListView, type ListQuery } from "@/components/data/GenericListView";
import { GenericTableView } from "@/components/data/GenericTableView";
import type { PageAnswer, TableQuery } from "@/components/data/tableTypes";
import { useIsNarrow } from "@/components/layout/AvailableWidthProvider";
import { Button } from "@/components/ui/button";
import { Input } from "@/components/ui/input";
import { toCalendarEvent, type CalendarEvent } from "./calendarEvent";
import { BonusBadge, PtoStatusBadge, PtoTypeBadge } from "./ptoBadges";
import { ptoRequestColumns } from "./ptoRequestColumns";
import { toPtoListQuery, type ListViewQuery } from "./ptoRequestQuery";
import { PtoRequestDetailsDialog } from "./PtoRequestDetailsDialog";
import { PtoRequestDialog } from "./PtoRequestDialog";
import { ptoService } from "./ptoService";
import type { PtoRequest } from "./ptoTypes";
import { useDebouncedValue } from "@/lib/useDebouncedValue";

const EMPTY: PageAnswer<PtoRequest> = { items: [], total: 0, total_pages: 0 };

function RequestRow({ request }: { request: PtoRequest }) {
  return (
    <div className="grid gap-1">
      <span className="font-medium">{request.userName}</span>
      <span className="text-sm text-muted-foreground">
        {format(request.startDateTime, "P")} to {format(request.endDateTime, "P")}
      </span>
      <span className="text-sm">{request.reason}</span>
      <span className="flex flex-wrap gap-1">
        <PtoStatusBadge status={request.status} />
        <PtoTypeBadge type={request.type} />
        {request.isBonus && <BonusBadge />}
      </span>
    </div>
  );
}

/** "My PTO Requests" (the user's own) or "All PTO Requests". */
export function PtoRequestsPage({ scope }: { scope: "mine" | "all" }) {
  const narrow = useIsNarrow(650);
  const [searchText, setSearchText] = useState("");
  const search = useDebouncedValue(searchText, 300);
  const [listPage, setListPage] = useState(1);
  const [creating, setCreating] = useState(false);
  const [refresh, setRefresh] = useState(0);
  const [selected, setSelected] = useState<CalendarEvent | null>(null);
  const reload = () => setRefresh((count) => count + 1);

  const load = useCallback(
    async (query: ListViewQuery, narrowSearch?: string): Promise<PageAnswer<PtoRequest>> => {
      const listQuery = toPtoListQuery(query, narrowSearch);
      try {
        const page = scope === "mine" ? await ptoService.getMyPTORequests(listQuery) : await ptoService.getAllPTORequests(listQuery);
        return { items: page.requests, total: page.total, total_pages: page.totalPages };
      } catch (error) {
        console.error("Failed to fetch PTO requests:", error);
        return EMPTY;
      }
    },
    [scope],
  );
  const fetchList = useCallback((query: ListQuery) => load({ ...query }, search), [load, search]);
  const fetchTable = useCallback((query: TableQuery) => load(query), [load]);

  return (
    <div className="flex h-full flex-col gap-4 p-4">
      <div className="flex items-center justify-between gap-2">
        <h2 className="text-2xl font-semibold">{scope === "mine" ? "My PTO Requests" : "All PTO Requests"}</h2>
        <Button onClick={() => setCreating(true)}>
          <Plus />
          {narrow ? "New PTO" : "New PTO Request"}
        </Button>
      </div>
      {narrow ? (
        <>
          <Input placeholder="Search PTO requests..." value={searchText} onChange={(event) => setSearchText(event.target.value)} />
          <GenericListView
            query={search}
            refreshTrigger={refresh}
            title="PTO Requests"
            fetchItems={fetchList}
            keyField="id"
            itemsPerPage={20}
            currentPage={listPage}
            onPageChange={setListPage}
            renderItem={(request) => <RequestRow request={request} />}
            onItemSelect={(request) => setSelected(toCalendarEvent(request))}
          />
        </>
      ) : (
        <GenericTableView
          title="PTO Requests"
          columns={ptoRequestColumns(scope === "all")}
          fetchItems={fetchTable}
          keyField="id"
          itemsPerPageOptions={[10, 20, 50]}
          initialPageSize={20}
          defaultSortKey="created_at"
          defaultSortOrder="desc"
          refreshTrigger={refresh}
          onItemSelect={(request) => setSelected(toCalendarEvent(request))}
        />
      )}
      <PtoRequestDialog open={creating} onOpenChange={setCreating} onDataChanged={reload} />
      <PtoRequestDetailsDialog
        event={selected}
        open={selected !== null}
        onOpenChange={(open) => !open && setSelected(null)}
        onDataChanged={reload}
      />
    </div>
  );
}
