import { useEffect, useRef, useState } from "react";
import { Users } from "lucide-react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { Table, TableBody, TableCell, TableHead, TableHeader, TableRow } from "@/components/ui/table";
import { cn } from "@/lib/utils";
import type { Company } from "../api/companyTypes";
import { ComputerUsersDialog } from "./ComputerUsersDialog";
import { OnlineBadge } from "./DevicesTab";
import { DialogPager } from "./DialogPager";
import { peopleApi } from "./peopleApi";
import { displayName } from "./peopleRules";
import type { CompanyDevice, CompanyUser } from "./peopleTypes";
import { LoadingBlock, nextSort, PageSizeSelect, SearchBox, seenText, SortHeader } from "./tableParts";
import { useAssignment } from "./useAssignment";
import { useRemoteComputers } from "./useRemoteComputers";

interface Props {
  company: Company;
  open: boolean;
  onOpenChange: (open: boolean) => void;
  /** Refreshes the companies list after an assignment changed. */
  onListRefresh: () => void;
  compact: boolean;
}

/** A company's remote computers and who may use them, opened from the companies list. */
export function RemoteComputersDialog({ company, open, onOpenChange, onListRefresh, compact }: Props) {
  return (
    <Dialog open={open} onOpenChange={onOpenChange}>
      <DialogContent className={cn("max-h-[90vh] overflow-auto", compact ? "max-w-[95vw] p-4" : "max-w-4xl")}>
        <DialogHeader>
          <DialogTitle>Remote Computers - {company.name}</DialogTitle>
          <DialogDescription>Manage remote computers and user assignments for this company</DialogDescription>
        </DialogHeader>
        <Computers company={company} onListRefresh={onListRefresh} compact={compact} />
      </DialogContent>
    </Dialog>
  );
}

function Computers({ company, onListRefresh, compact }: Omit<Props, "open" | "onOpenChange">) {
  const state = useRemoteComputers(company.id);
  const assignment = useAssignment(company);
  const [managed, setManaged] = useState<CompanyDevice | null>(null);
  const [managedOpen, setManagedOpen] = useState(false);
  const forget = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  useEffect(() => () => clearTimeout(forget.current), []);

  const sort = state.sort;
  const onSort = (key: string) => state.changeSort(nextSort(sort, key));
  const withUser = (device: CompanyDevice, user: CompanyUser, add: boolean) => ({
    ...device,
    assigned_users: add ? [...(device.assigned_users ?? []), user] : (device.assigned_users ?? []).filter((entry) => entry.id !== user.id),
  });

  const assign = async (user: CompanyUser) => {
    if (!managed || !(await assignment.confirm(displayName(user), managed.computer_name))) return;
    const progress = toast.loading("Assigning user...");
    const done = await assignment.assignConfirmed(managed.id, user.id);
    toast.dismiss(progress);
    if (!done) return;
    await state.loadDevices();
    onListRefresh();
    try {
      const all = await peopleApi.devices({ company_id: company.id, page: 1, page_size: 500 });
      const fresh = all.items.find((device) => device.id === managed.id);
      setManaged(fresh ?? withUser(managed, user, true));
    } catch {
      toast.error("Failed to refresh device details after assignment.");
      setManaged(withUser(managed, user, true));
    }
    void state.loadUsers();
  };

  const remove = async (user: CompanyUser) => {
    if (!managed || !(await assignment.remove(managed.id, user.id))) return false;
    setManaged(withUser(managed, user, false));
    await state.loadDevices();
    onListRefresh();
    void state.loadUsers();
    return true;
  };

  const closeManaged = (next: boolean) => {
    setManagedOpen(next);
    if (!next) forget.current = setTimeout(() => setManaged(null), 300);
  };

  return (
    <div className="grid gap-3">
      {!compact && <h3 className="font-medium">Remote Computers</h3>}
      <div className="flex gap-2">
        <SearchBox value={state.search} placeholder="Search devices..." onChange={state.changeSearch} />
        <PageSizeSelect value={state.pageSize} onChange={state.changePageSize} />
      </div>
      {state.loading ? (
        <LoadingBlock />
      ) : (
        <Table>
          <TableHeader>
            <TableRow>
              <SortHeader label={compact ? "Name" : "Computer Name"} sortKey="computer_name" sort={sort} onSort={onSort} />
              <SortHeader label="Status" sortKey="is_online" sort={sort} onSort={onSort} />
              {!compact && <SortHeader label="Last Seen" sortKey="last_seen" sort={sort} onSort={onSort} />}
              <TableHead>Users</TableHead>
              <TableHead className="text-right">Actions</TableHead>
            </TableRow>
          </TableHeader>
          <TableBody>
            {state.devices.items.length === 0 ? (
              <TableRow>
                <TableCell colSpan={5} className="text-center text-muted-foreground">
                  No devices found
                </TableCell>
              </TableRow>
            ) : (
              state.devices.items.map((device) => (
                <TableRow key={device.id}>
                  <TableCell>{device.computer_name}</TableCell>
                  <TableCell>
                    <OnlineBadge online={device.is_online} />
                  </TableCell>
                  {!compact && <TableCell>{seenText(device.last_seen)}</TableCell>}
                  <TableCell>{device.assigned_users?.length ?? 0}</TableCell>
                  <TableCell className="text-right">
                    <Button
                      variant="ghost"
                      size="icon"
                      title="Manage users"
                      aria-label={`Manage users of ${device.computer_name}`}
                      onClick={() => {
                        clearTimeout(forget.current);
                        setManaged(device);
                        setManagedOpen(true);
                      }}
                    >
                      <Users aria-hidden />
                    </Button>
                  </TableCell>
                </TableRow>
              ))
            )}
          </TableBody>
        </Table>
      )}
      <DialogPager
        page={state.page}
        pages={state.devices.total_pages}
        pageSize={state.pageSize}
        total={state.devices.total}
        noun="devices"
        compact={compact}
        onPage={state.setPage}
      />
      <ComputerUsersDialog
        device={managed}
        open={managedOpen}
        onOpenChange={closeManaged}
        users={state.users}
        userSearch={state.userSearch}
        onUserSearchChange={state.setUserSearch}
        busy={assignment.busy}
        onAssign={(user) => void assign(user)}
        onRemove={remove}
      />
      {assignment.warning}
    </div>
  );
}
