import { useEffect, useState } from "react";
import { UserMinus, UserPlus } from "lucide-react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { Avatar } from "@/components/ui/avatar";
import { Badge } from "@/components/ui/badge";
import { Table, TableBody, TableCell, TableHead, TableHeader, TableRow } from "@/components/ui/table";
import { DialogPager } from "./DialogPager";
import { peopleApi, usersOf } from "./peopleApi";
import { displayName, initials, roleBadge, shownAddress } from "./peopleRules";
import type { CompanyDevice, CompanyUser } from "./peopleTypes";
import { LoadingBlock, nextSort, PageSizeSelect, SearchBox, SortHeader, type Sort } from "./tableParts";
import type { useAssignment } from "./useAssignment";
import { usePagedSearch } from "./usePagedSearch";

interface Props {
  companyId: number;
  device: CompanyDevice | null;
  onClose: () => void;
  assignment: ReturnType<typeof useAssignment>;
  /** Told after an assign (true) or remove (false) went through. */
  onChanged: (device: CompanyDevice, user: CompanyUser, assigned: boolean) => void;
}

/** The users of the company, to assign to one device or remove from it. */
export function ManageUsersDialog({ device, onClose, ...rest }: Props) {
  return (
    <Dialog open={device !== null} onOpenChange={(open) => !open && onClose()}>
      <DialogContent className="max-w-3xl">{device && <DeviceUsers device={device} onClose={onClose} {...rest} />}</DialogContent>
    </Dialog>
  );
}

// Lives while the dialog is open: closing forgets the search, the page and the users.
function DeviceUsers({ companyId, device, assignment, onChanged }: Props & { device: CompanyDevice }) {
  const paging = usePagedSearch();
  const { debounced, page, pageSize, setPage } = paging;
  const [sort, setSort] = useState<Sort>({ sortBy: "first_name", sortOrder: "asc" });
  const [users, setUsers] = useState<CompanyUser[]>([]);
  const [totals, setTotals] = useState({ total: 0, pages: 1 });
  const [loading, setLoading] = useState(true);
  const [reloads, setReloads] = useState(0);

  useEffect(() => {
    let alive = true;
    setLoading(true);
    peopleApi
      .users({
        company_id: companyId,
        search: debounced || undefined,
        page,
        page_size: pageSize,
        sort_by: sort.sortBy ?? undefined,
        sort_order: sort.sortOrder,
      })
      .then((answer) => {
        if (!alive) return;
        const list = usersOf(answer);
        const meta = Array.isArray(answer) ? {} : answer;
        setUsers(list);
        setTotals({ total: meta.total ?? list.length, pages: meta.total_pages ?? Math.ceil(list.length / pageSize) });
      })
      .catch(() => {
        if (alive) toast.error("Failed to load users");
      })
      .finally(() => alive && setLoading(false));
    return () => {
      alive = false;
    };
  }, [companyId, debounced, page, pageSize, sort, reloads]);

  const assignedIds = new Set((device.assigned_users ?? []).map((user) => user.id));
  const act = async (user: CompanyUser, assign: boolean) => {
    const done = assign
      ? await assignment.assign(device.id, device.computer_name, user.id, displayName(user))
      : await assignment.remove(device.id, user.id);
    if (!done) return;
    onChanged(device, user, assign);
    setReloads((count) => count + 1);
  };
  const onSort = (key: string) => {
    setSort(nextSort(sort, key));
    setPage(1);
  };

  return (
    <>
      <DialogHeader>
        <DialogTitle>Manage Users - {device.computer_name}</DialogTitle>
        <DialogDescription>View, assign, and remove users for this device</DialogDescription>
      </DialogHeader>
      <div className="flex gap-2">
        <SearchBox value={paging.search} placeholder="Search users..." onChange={paging.changeSearch} />
        <PageSizeSelect value={paging.pageSize} onChange={paging.changePageSize} />
      </div>
      <div className="max-h-96 overflow-auto">
        {loading ? (
          <LoadingBlock />
        ) : (
          <Table>
            <TableHeader>
              <TableRow>
                <SortHeader label="Name" sortKey="first_name" sort={sort} onSort={onSort} />
                <SortHeader label="Email" sortKey="email" sort={sort} onSort={onSort} />
                <SortHeader label="Role" sortKey="role" sort={sort} onSort={onSort} />
                <TableHead className="text-right">Actions</TableHead>
              </TableRow>
            </TableHeader>
            <TableBody>
              {users.length === 0 ? (
                <TableRow>
                  <TableCell colSpan={4} className="text-center text-muted-foreground">
                    No users found
                  </TableCell>
                </TableRow>
              ) : (
                users.map((user) => {
                  const assigned = assignedIds.has(user.id);
                  const title = assigned ? "Remove user from device" : "Assign user to device";
                  return (
                    <TableRow key={user.id}>
                      <TableCell>
                        <span className="flex items-center gap-2">
                          <Avatar fallback={initials(user)} className="size-7" />
                          {displayName(user)}
                        </span>
                      </TableCell>
                      <TableCell>{shownAddress(user)}</TableCell>
                      <TableCell>
                        <Badge>{roleBadge(user.role)}</Badge>
                      </TableCell>
                      <TableCell className="text-right">
                        <Button
                          size="icon"
                          variant={assigned ? "destructive" : "outline"}
                          title={title}
                          aria-label={`${title}: ${displayName(user)}`}
                          disabled={assignment.busy}
                          onClick={() => void act(user, !assigned)}
                        >
                          {assigned ? <UserMinus aria-hidden /> : <UserPlus aria-hidden />}
                        </Button>
                      </TableCell>
                    </TableRow>
                  );
                })
              )}
            </TableBody>
          </Table>
        )}
      </div>
      <DialogPager
        page={page}
        pages={totals.pages}
        pageSize={pageSize}
        total={totals.total}
        noun="users"
        compact={false}
        onPage={setPage}
      />
    </>
  );
}
