import { useEffect, useState } from "react";
import { toast } from "sonner";
import { UserPlus } from "lucide-react";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { AddUsersSheet } from "./AddUsersSheet";
import { needsNewLicense, type SeatOutlook } from "./LicenseBadge";
import { LicenseRequiredDialog } from "./LicenseRequiredDialog";
import { RemoveAssignmentDialog } from "./RemoveAssignmentDialog";
import { fullName, UserAvatar } from "./UserAvatar";
import { useAssignmentChanges } from "./useAssignmentChanges";
import { useUserComputerAssignments } from "./useUserComputerAssignments";
import type { Computer, RemoteUser, UserSummary } from "./types";
import type { RemoteComputersData } from "./useRemoteComputers";

export function ManageUsersDialog({ computer, data, onClose }: { computer: Computer; data: RemoteComputersData; onClose: () => void }) {
  const { billing, afterChange, removeUser } = useAssignmentChanges(data);
  const { hasActiveAssignment } = useUserComputerAssignments();
  const [sheetOpen, setSheetOpen] = useState(false);
  const [pendingUser, setPendingUser] = useState<RemoteUser | null>(null);
  const [removing, setRemoving] = useState<UserSummary | null>(null);
  const seatsAvailable = billing.hasAvailableSlots();
  const { refreshBillingSummary } = billing;

  useEffect(() => refreshBillingSummary(), [refreshBillingSummary]);

  const outlookOf = (user: RemoteUser): SeatOutlook => ({
    active: hasActiveAssignment(user.id),
    released: data.releasedLicenses.find((licence) => licence.user_id === user.id),
    seatsAvailable,
  });

  const assign = async (user: RemoteUser) => {
    const done = await data.assignUserToDevice(user.id, computer.id);
    afterChange();
    if (done) onClose();
    else toast.error("Failed to assign user");
  };

  const add = (user: RemoteUser) => {
    setSheetOpen(false);
    if (needsNewLicense(outlookOf(user))) setPendingUser(user);
    else void assign(user);
  };

  const confirmRemoval = async () => {
    if (removing) await removeUser(computer.id, removing.id);
    setRemoving(null);
  };

  const computersOf = (userId: number) =>
    data.computers.filter((candidate) => candidate.assigned_users.some((user) => user.id === userId)).length;

  return (
    <>
      <Dialog open onOpenChange={(open) => !open && onClose()}>
        <DialogContent>
          <DialogHeader>
            <DialogTitle>Manage Users</DialogTitle>
            <DialogDescription>{`Current users assigned to ${computer.computer_name}`}</DialogDescription>
          </DialogHeader>
          {!seatsAvailable && (
            <div className="rounded-md border border-orange-400 bg-orange-50 p-3 text-sm text-orange-900 dark:bg-orange-950 dark:text-orange-100">
              <p className="font-medium">No available licenses</p>
              <p>Adding a new user will increase your monthly bill.</p>
            </div>
          )}
          {computer.assigned_users.length === 0 ? (
            <p className="text-sm text-muted-foreground">No users assigned to this computer</p>
          ) : (
            <ul className="grid gap-2">
              {computer.assigned_users.map((user) => (
                <li key={user.id} data-testid="assigned-user" className="flex items-center gap-2 rounded-md border p-2">
                  <UserAvatar user={user} />
                  <span className="flex min-w-0 flex-1 flex-col">
                    <span className="truncate font-medium">{fullName(user)}</span>
                    <span className="truncate text-xs text-muted-foreground">{user.username}</span>
                  </span>
                  <Button size="sm" variant="outline" onClick={() => setRemoving(user)}>
                    Remove
                  </Button>
                </li>
              ))}
            </ul>
          )}
          <Button onClick={() => setSheetOpen(true)}>
            <UserPlus />
            Add Users
          </Button>
        </DialogContent>
      </Dialog>
      {sheetOpen && (
        <AddUsersSheet open onOpenChange={setSheetOpen} computer={computer} users={data.users} outlookOf={outlookOf} onAdd={add} />
      )}
      {pendingUser && (
        <LicenseRequiredDialog
          user={pendingUser}
          onCancel={() => setPendingUser(null)}
          onProceed={async () => {
            setPendingUser(null);
            await assign(pendingUser);
          }}
        />
      )}
      {removing && (
        <RemoveAssignmentDialog
          user={removing}
          lastComputer={computersOf(removing.id) === 1}
          onCancel={() => setRemoving(null)}
          onConfirm={confirmRemoval}
        />
      )}
    </>
  );
}
