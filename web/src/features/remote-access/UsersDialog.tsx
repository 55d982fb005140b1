import { useEffect, useState } from "react";
import { AlertTriangle, Download, Trash2 } from "lucide-react";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { Input } from "@/components/ui/input";
import { Badge } from "@/components/ui/badge";
import { Table, TableBody, TableCell, TableHead, TableHeader, TableRow } from "@/components/ui/table";
import { useAvailableWidth } from "@/components/layout/AvailableWidthProvider";
import { matchesUserSearch } from "./AddUsersSheet";
import { RemoveAllDialog } from "./RemoveAllDialog";
import { holdsOccupiedSlot, licenseStatus, releasedThisMonth, usersWithSeatCount } from "./seatRules";
import { fullName, UserAvatar } from "./UserAvatar";
import { UserComputersDialog } from "./UserComputersDialog";
import { saveCsv } from "@/lib/saveFile";
import { usersCsv, usersCsvFileName } from "./usersCsv";
import { useAssignmentChanges } from "./useAssignmentChanges";
import { useUserComputerAssignments } from "./useUserComputerAssignments";
import type { RemoteUser } from "./types";
import type { RemoteComputersData } from "./useRemoteComputers";

const STATUS_TEXT = { active: "Active License", released: "Released License", none: "No License" } as const;
const NARROW = 640;

export function UsersDialog({ data, onClose }: { data: RemoteComputersData; onClose: () => void }) {
  const { billing, removeUser } = useAssignmentChanges(data);
  const { userAssignments, getAssignedComputersForUser, hasActiveAssignment } = useUserComputerAssignments();
  const narrow = useAvailableWidth().availableWidth < NARROW;
  const [filter, setFilter] = useState<"all" | "active">("all");
  const [search, setSearch] = useState("");
  const [computersOf, setComputersOf] = useState<RemoteUser | null>(null);
  const [confirmingRemoveAll, setConfirmingRemoveAll] = useState(false);
  const summary = billing.billingSummary;
  const { fetchBillingSummary } = billing;
  const hasSummary = summary !== null;

  useEffect(() => {
    if (!hasSummary) void fetchBillingSummary();
  }, [hasSummary, fetchBillingSummary]);

  const shown = data.users.filter(
    (user) => matchesUserSearch(user, search) && (filter === "all" || holdsOccupiedSlot(summary, user.id) || hasActiveAssignment(user.id)),
  );
  const seats = usersWithSeatCount(summary, userAssignments);

  const exportCsv = () => {
    if (shown.length === 0) return;
    const rows = shown.map((user) => ({
      user,
      computers: getAssignedComputersForUser(user.id),
      releasedThisMonth: releasedThisMonth(data.releasedLicenses, user.id),
    }));
    saveCsv(usersCsv(rows), usersCsvFileName());
  };

  return (
    <>
      <Dialog open onOpenChange={(open) => !open && onClose()}>
        <DialogContent className="max-w-4xl">
          <DialogHeader>
            <DialogTitle>Users</DialogTitle>
            <DialogDescription>User access and computer assignments.</DialogDescription>
          </DialogHeader>
          <div className="flex flex-wrap items-center gap-2">
            <Button size="sm" variant={filter === "all" ? "default" : "outline"} onClick={() => setFilter("all")}>
              {`${narrow ? "All" : "All Users"} (${data.users.length})`}
            </Button>
            <Button size="sm" variant={filter === "active" ? "default" : "outline"} onClick={() => setFilter("active")}>
              {`${narrow ? "Active" : "Active Licenses"} (${billing.getInUseSlotCount()})`}
            </Button>
            <Input className="w-48" placeholder="Search..." value={search} onChange={(event) => setSearch(event.target.value)} />
            <Button size="sm" variant="outline" onClick={exportCsv}>
              <Download />
              Export CSV
            </Button>
            {data.canManage && (
              <Button size="sm" variant="destructive" disabled={confirmingRemoveAll} onClick={() => setConfirmingRemoveAll(true)}>
                <Trash2 />
                Remove All
                {seats > 0 && <Badge className="bg-background text-foreground">{seats}</Badge>}
              </Button>
            )}
          </div>
          <div className="max-h-[60vh] overflow-auto">
            <Table>
              <TableHeader>
                <TableRow>
                  <TableHead>User</TableHead>
                  <TableHead>License Status</TableHead>
                  <TableHead>Assigned Computers</TableHead>
                </TableRow>
              </TableHeader>
              <TableBody>
                {shown.length === 0 ? (
                  <TableRow>
                    <TableCell colSpan={3} className="text-center text-muted-foreground">
                      No users found matching your search.
                    </TableCell>
                  </TableRow>
                ) : (
                  shown.map((user) => {
                    const count = getAssignedComputersForUser(user.id).length;
                    return (
                      <TableRow key={user.id} data-testid="users-row">
                        <TableCell>
                          <span className="flex items-center gap-2">
                            <UserAvatar user={user} fallback="grey" />
                            <span className="flex flex-col">
                              <span className="font-medium">{fullName(user)}</span>
                              <span className="text-xs text-muted-foreground">{user.username}</span>
                            </span>
                          </span>
                        </TableCell>
                        <TableCell>{STATUS_TEXT[licenseStatus(user.id, summary, userAssignments, data.releasedLicenses)]}</TableCell>
                        <TableCell>
                          {count > 0 ? (
                            <Button size="sm" variant="link" onClick={() => setComputersOf(user)}>
                              {`${count} ${count === 1 ? "computer" : "computers"}`}
                            </Button>
                          ) : releasedThisMonth(data.releasedLicenses, user.id) ? (
                            <span className="inline-flex items-center gap-1 text-yellow-700">
                              <AlertTriangle className="size-4" aria-hidden />
                              Released
                            </span>
                          ) : (
                            <span className="text-muted-foreground">Not assigned</span>
                          )}
                        </TableCell>
                      </TableRow>
                    );
                  })
                )}
              </TableBody>
            </Table>
          </div>
        </DialogContent>
      </Dialog>
      {computersOf && (
        <UserComputersDialog
          user={computersOf}
          passed={getAssignedComputersForUser(computersOf.id)}
          onClose={() => setComputersOf(null)}
          onRemove={removeUser}
        />
      )}
      {confirmingRemoveAll && (
        <RemoveAllDialog
          activeLicenses={billing.getInUseSlotCount()}
          computers={data.pagination.total || data.computers.length}
          onClose={() => setConfirmingRemoveAll(false)}
          onDone={() => {
            data.reloadComputers();
            billing.refreshBillingSummary();
          }}
        />
      )}
    </>
  );
}
