import { useState } from "react";
import { Download } from "lucide-react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { Badge } from "@/components/ui/badge";
import { Table, TableBody, TableCell, TableHead, TableHeader, TableRow } from "@/components/ui/table";
import { useDebouncedValue } from "@/lib/useDebouncedValue";
import { downloadCsv } from "./csvFile";
import { usersCsvName, usersCsvRows } from "./peopleExports";
import { displayName, processUsers, shownAddress, usersTabRoleBadge } from "./peopleRules";
import type { CompanyDevice, CompanyUser } from "./peopleTypes";
import { LoadingBlock, nextSort, PageSizeSelect, Pager, SearchBox, SortHeader, type Sort } from "./tableParts";
import { useOpenClientPage } from "./useOpenClientPage";

interface Props {
  companyName: string;
  users: CompanyUser[];
  loading: boolean;
  /** The devices the Devices tab has loaded; a user's count is taken from them. */
  devices: CompanyDevice[];
  width: number;
  onManageDevices: (user: CompanyUser) => void;
}

/** How many users the Users tab shows for a search: the tab's label counts them. */
export const usersTabCount = (users: CompanyUser[], search: string) =>
  processUsers(users, { search, sortBy: null, sortOrder: "asc", page: 1, pageSize: 1 }).total;

/** The whole user list of the company, filtered, sorted and paged here. */
export function UsersTab({
  companyName,
  users,
  loading,
  devices,
  width,
  onManageDevices,
  search,
  onSearchChange,
}: Props & { search: string; onSearchChange: (text: string) => void }) {
  const openClient = useOpenClientPage();
  const debounced = useDebouncedValue(search, 300);
  const [sort, setSort] = useState<Sort>({ sortBy: null, sortOrder: "asc" });
  const [page, setPage] = useState(1);
  const [pageSize, setPageSize] = useState(10);
  const view = processUsers(users, { search: debounced, ...sort, page, pageSize });

  const deviceCount = (user: CompanyUser) =>
    devices.filter((device) => device.assigned_users?.some((assigned) => assigned.id === user.id)).length;
  const exportCsv = () => {
    if (users.length === 0) {
      toast.error("No user data to export");
      return;
    }
    downloadCsv(usersCsvName(companyName), usersCsvRows(users));
    toast.success("User CSV file exported successfully");
  };

  return (
    <div className="grid gap-3">
      <div className="flex gap-2">
        <SearchBox
          refocusOnClear
          value={search}
          placeholder={width < 500 ? "Search" : "Search users..."}
          onChange={(text) => {
            onSearchChange(text);
            setPage(1);
          }}
        />
        {width >= 500 && (
          <Button variant="outline" title="Export to CSV" disabled={loading || users.length === 0} onClick={exportCsv}>
            <Download aria-hidden />
            Export
          </Button>
        )}
        <PageSizeSelect
          value={pageSize}
          onChange={(size) => {
            setPageSize(size);
            setPage(1);
          }}
        />
      </div>
      {loading ? (
        <LoadingBlock />
      ) : view.total === 0 ? (
        <p className="p-6 text-center text-sm text-muted-foreground">
          {debounced.trim() ? `No users found matching "${debounced}"` : "No users found for this company"}
        </p>
      ) : (
        <Table>
          <TableHeader>
            <TableRow>
              <SortHeader label="Name" sortKey="first_name" sort={sort} onSort={(key) => setSort(nextSort(sort, key))} />
              <SortHeader label="Email" sortKey="email" sort={sort} onSort={(key) => setSort(nextSort(sort, key))} />
              {width >= 500 && <SortHeader label="Role" sortKey="role" sort={sort} onSort={(key) => setSort(nextSort(sort, key))} />}
              <TableHead>Devices</TableHead>
            </TableRow>
          </TableHeader>
          <TableBody>
            {view.rows.map((user) => {
              const count = deviceCount(user);
              return (
                <TableRow key={user.id} className="cursor-pointer" onClick={() => openClient(user)}>
                  <TableCell>{displayName(user)}</TableCell>
                  <TableCell>{shownAddress(user)}</TableCell>
                  {width >= 500 && (
                    <TableCell>
                      <Badge>{usersTabRoleBadge(user.role)}</Badge>
                    </TableCell>
                  )}
                  <TableCell>
                    <Button
                      variant="link"
                      size="sm"
                      title={`${count} device${count === 1 ? "" : "s"} assigned. Click to manage.`}
                      onClick={(event) => {
                        event.stopPropagation();
                        onManageDevices(user);
                      }}
                    >
                      {count}
                    </Button>
                  </TableCell>
                </TableRow>
              );
            })}
          </TableBody>
        </Table>
      )}
      <Pager
        page={view.page}
        pages={view.totalPages}
        pageSize={pageSize}
        total={view.total}
        noun="users"
        iconsOnly={width < 600}
        onPage={setPage}
      />
    </div>
  );
}
