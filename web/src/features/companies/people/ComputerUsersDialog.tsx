import { useState } from "react";
import { UserPlus } from "lucide-react";
import {
  AlertDialog,
  AlertDialogAction,
  AlertDialogCancel,
  AlertDialogContent,
  AlertDialogDescription,
  AlertDialogTitle,
} from "@/components/ui/alert-dialog";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { Input } from "@/components/ui/input";
import { cn } from "@/lib/utils";
import { displayName, initials, userKey } from "./peopleRules";
import type { CompanyDevice, CompanyUser } from "./peopleTypes";

const AVATAR_COLOURS = [
  "bg-red-500",
  "bg-blue-500",
  "bg-green-500",
  "bg-yellow-500",
  "bg-purple-500",
  "bg-pink-500",
  "bg-indigo-500",
  "bg-gray-500",
];

interface Props {
  device: CompanyDevice | null;
  open: boolean;
  onOpenChange: (open: boolean) => void;
  users: CompanyUser[];
  userSearch: string;
  onUserSearchChange: (text: string) => void;
  busy: boolean;
  onAssign: (user: CompanyUser) => void;
  onRemove: (user: CompanyUser) => Promise<boolean>;
}

function UserAvatar({ user, users }: { user: CompanyUser; users: CompanyUser[] }) {
  const position = Math.max(
    0,
    users.findIndex((entry) => userKey(entry) === userKey(user)),
  );
  return (
    <span
      className={cn(
        "flex size-8 items-center justify-center rounded-full text-xs font-medium text-white",
        AVATAR_COLOURS[position % AVATAR_COLOURS.length],
      )}
    >
      {initials(user)}
    </span>
  );
}

/** The users assigned to one remote computer, with adding and removing. */
export function ComputerUsersDialog({
  device,
  open,
  onOpenChange,
  users,
  userSearch,
  onUserSearchChange,
  busy,
  onAssign,
  onRemove,
}: Props) {
  const [adding, setAdding] = useState(false);
  const [removing, setRemoving] = useState<CompanyUser | null>(null);
  const [removeRunning, setRemoveRunning] = useState(false);
  const assigned = device?.assigned_users ?? [];
  const assignedKeys = new Set(assigned.map(userKey));
  const needle = userSearch.trim().toLowerCase();
  const available = users.filter(
    (user) =>
      !assignedKeys.has(userKey(user)) &&
      [user.first_name, user.last_name, user.username, user.email].some((field) => (field ?? "").toLowerCase().includes(needle)),
  );
  const closeSheet = () => {
    setAdding(false);
    onUserSearchChange("");
  };
  const confirmRemove = async () => {
    if (!removing) return;
    setRemoveRunning(true);
    if (await onRemove(removing)) setRemoving(null);
    setRemoveRunning(false);
  };

  return (
    <>
      <Dialog open={open} onOpenChange={onOpenChange}>
        <DialogContent>
          <DialogHeader>
            <DialogTitle>Manage Users - {device?.computer_name}</DialogTitle>
            <DialogDescription>Assign or remove users from this computer</DialogDescription>
          </DialogHeader>
          {assigned.length === 0 ? (
            <p className="text-sm text-muted-foreground">No users assigned</p>
          ) : (
            <ul className="grid gap-2">
              {assigned.map((user) => (
                <li key={userKey(user)} className="flex items-center gap-2 text-sm">
                  <UserAvatar user={user} users={users} />
                  <span className="grid flex-1">
                    {displayName(user)}
                    <span className="text-xs text-muted-foreground">{user.username}</span>
                  </span>
                  <Button variant="outline" size="sm" disabled={busy} onClick={() => setRemoving(user)}>
                    Remove
                  </Button>
                </li>
              ))}
            </ul>
          )}
          <Button variant="outline" onClick={() => setAdding(true)}>
            <UserPlus aria-hidden />
            Add Users
          </Button>
        </DialogContent>
      </Dialog>
      <Dialog open={adding} onOpenChange={(next) => !next && closeSheet()}>
        <DialogContent className="left-auto right-0 top-0 h-full w-80 max-w-none translate-x-0 translate-y-0 content-start rounded-none">
          <DialogHeader>
            <DialogTitle>Add Users</DialogTitle>
            <DialogDescription className="sr-only">Choose a user to assign to this computer</DialogDescription>
          </DialogHeader>
          <Input placeholder="Search users..." value={userSearch} onChange={(event) => onUserSearchChange(event.target.value)} />
          {available.length === 0 ? (
            <p className="text-sm text-muted-foreground">No available users found</p>
          ) : (
            <ul className="grid gap-1 overflow-auto">
              {available.map((user) => (
                <li key={userKey(user)}>
                  <button
                    type="button"
                    disabled={busy}
                    className="flex w-full items-center gap-2 rounded-md p-2 text-left text-sm hover:bg-accent"
                    onClick={() => {
                      closeSheet();
                      onAssign(user);
                    }}
                  >
                    <UserAvatar user={user} users={users} />
                    {displayName(user)}
                  </button>
                </li>
              ))}
            </ul>
          )}
        </DialogContent>
      </Dialog>
      <AlertDialog open={removing !== null} onOpenChange={(next) => !next && setRemoving(null)}>
        <AlertDialogContent>
          <AlertDialogTitle>Remove User</AlertDialogTitle>
          <AlertDialogDescription>
            Are you sure you want to remove {removing ? displayName(removing) : ""} from this computer?
          </AlertDialogDescription>
          <div className="flex justify-end gap-2">
            <AlertDialogCancel>Cancel</AlertDialogCancel>
            <AlertDialogAction
              disabled={removeRunning}
              onClick={(event) => {
                event.preventDefault();
                void confirmRemove();
              }}
            >
              {removeRunning ? "Removing..." : "Remove"}
            </AlertDialogAction>
          </div>
        </AlertDialogContent>
      </AlertDialog>
    </>
  );
}
