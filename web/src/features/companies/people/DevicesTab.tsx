import { Button } from "@/components/ui/button";
import { Badge } from "@/components/ui/badge";
import { Table, TableBody, TableCell, TableHead, TableHeader, TableRow } from "@/components/ui/table";
import { cn } from "@/lib/utils";
import type { CompanyDevice } from "./peopleTypes";
import { LoadingBlock, nextSort, PageSizeSelect, Pager, SearchBox, seenText, SortHeader } from "./tableParts";
import type { useCompanyPeople } from "./useCompanyPeople";

type People = ReturnType<typeof useCompanyPeople>;

export function OnlineBadge({ online }: { online: boolean }) {
  return (
    <Badge className="gap-1.5">
      <span className={cn("size-2 rounded-full", online ? "animate-pulse bg-green-500" : "bg-red-500")} aria-hidden />
      {online ? "Online" : "Offline"}
    </Badge>
  );
}

/** The company's devices, paged by the back end. */
export function DevicesTab({ people, width, onManage }: { people: People; width: number; onManage: (device: CompanyDevice) => void }) {
  const { devices, deviceQuery: query, changeDeviceQuery: change } = people;
  const sort = { sortBy: query.sortBy, sortOrder: query.sortOrder };
  const onSort = (key: string) => change(nextSort(sort, key));
  const searching = query.search.trim() !== "";

  return (
    <div className="grid gap-3">
      <div className="flex gap-2">
        <SearchBox
          value={query.search}
          placeholder={width < 500 ? "Search" : "Search devices..."}
          onChange={(search) => change({ search })}
          refocusOnClear
        />
        <PageSizeSelect value={query.pageSize} onChange={(pageSize) => change({ pageSize })} />
      </div>
      {people.devicesLoading ? (
        <LoadingBlock />
      ) : devices.items.length === 0 ? (
        <p className="p-6 text-center text-sm text-muted-foreground">
          {searching ? `No devices found matching "${query.search}".` : "No devices found for this company."}
        </p>
      ) : (
        <Table>
          <TableHeader>
            <TableRow>
              <SortHeader label="Name" sortKey="computer_name" sort={sort} onSort={onSort} />
              <SortHeader label="Status" sortKey="is_online" sort={sort} onSort={onSort} />
              {width >= 500 && <SortHeader label="Last Seen" sortKey="last_seen" sort={sort} onSort={onSort} />}
              <TableHead>Users</TableHead>
            </TableRow>
          </TableHeader>
          <TableBody>
            {devices.items.map((device) => (
              <TableRow key={device.id}>
                <TableCell>{device.computer_name}</TableCell>
                <TableCell>
                  <OnlineBadge online={device.is_online} />
                </TableCell>
                {width >= 500 && <TableCell>{seenText(device.last_seen)}</TableCell>}
                <TableCell>
                  <Button
                    variant="outline"
                    size="sm"
                    title={`Manage user assignments for ${device.computer_name}`}
                    onClick={() => onManage(device)}
                  >
                    {device.assigned_users?.length ?? 0}
                  </Button>
                </TableCell>
              </TableRow>
            ))}
          </TableBody>
        </Table>
      )}
      <Pager
        page={query.page}
        pages={devices.total_pages}
        pageSize={query.pageSize}
        total={devices.total}
        noun="devices"
        iconsOnly={width < 600}
        onPage={(page) => change({ page })}
      />
    </div>
  );
}
